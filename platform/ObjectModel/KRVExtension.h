#pragma once

#include "KRVVar.h"

// Base of a direct extension: an object that answers interface I (and whatever else its own
// base clause lists) on behalf of the host object it is created for. Everything else is the
// extended object's: the base interface, every interface the extension does not answer, the
// late type and the identity, so that an extension obtained from an object compares equal to
// it and a further query goes back to the object, never to another extension of the
// extension. The class descriptor stays the extension's own.
//
//   class KRVEFoo : public KRVExtension<KRVIFoo> {
//    public:
//     using KRVExtension<KRVIFoo>::KRVExtension;
//     ...
//   };
//   KRVBaseUnknown* CreateBOAKRVIFooKRVEFoo(KRVBaseUnknown* object) { return new KRVEFoo(object); }
template <class I>
class KRVExtension : public I {
 public:
  // Holds a reference on `extended` for the extension's lifetime.
  explicit KRVExtension(KRVBaseUnknown* extended) : _pExtended(extended) {}
  KRVExtension(const KRVExtension&) = delete;
  KRVExtension& operator=(const KRVExtension&) = delete;

  HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv) override {
    return this->QueryOwnOrForward(iid, ppv, _pExtended.get());
  }
  const char* GetLateType() const override {
    return _pExtended ? _pExtended->GetLateType() : KRVBaseUnknown::GetLateType();
  }
  KRVBaseUnknown* GetImpl() override { return _pExtended ? _pExtended->GetImpl() : this; }

  // The host object this extension answers for.
  KRVBaseUnknown* GetExtendedObject() const { return _pExtended.get(); }

 private:
  KRVBaseUnknown_var _pExtended;
};
