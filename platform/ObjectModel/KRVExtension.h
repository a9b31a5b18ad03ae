#pragma once

#include "KRVVar.h"

// Base of a direct extension: an object that answers interface I (and whatever else its own
// base clause lists) on behalf of the host object it is created for. Everything else is the
// extended object's: the base interface, every interface the extension does not answer, the
// late type and the identity, so that an extension obtained from an object compares equal to
// it and a further query goes back to the object, never to another extension of the
// extension. The class descriptor stays the extension's own.
//
// How an extension lives: it is part of the object it extends. There is one instance per
// extended object and extension class: the dictionary creates it on the first query and
// answers every later query with the same instance, so state an extension keeps lasts as long
// as the object. Counting is the object's (AddRef and Release go to it), the object owns the
// instance and destroys it when the object goes, and the extension points back at the object
// without a reference of its own: no cycle keeps the pair alive.
//
//   class KRVEFoo : public KRVExtension<KRVIFoo> {
//    public:
//     using KRVExtension<KRVIFoo>::KRVExtension;
//     ...
//   };
//   KRVBaseUnknown* CreateBOAKRVIFooKRVEFoo(KRVBaseUnknown* object) { return new KRVEFoo(object); }
//
// Constructing one attaches it to the object and hands the creator one reference on the
// object, which the creator passes on or releases like any other.
template <class I>
class KRVExtension : public I {
 public:
  explicit KRVExtension(KRVBaseUnknown* extended)
      : _pExtended(extended ? extended->GetImpl() : nullptr) {
    if (_pExtended) {
      _pExtended->AttachExtension(this);
      _pExtended->AddRef();
    }
  }
  KRVExtension(const KRVExtension&) = delete;
  KRVExtension& operator=(const KRVExtension&) = delete;

  HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv) override {
    return this->QueryOwnOrForward(iid, ppv, _pExtended);
  }
  unsigned long AddRef() override { return _pExtended ? _pExtended->AddRef() : I::AddRef(); }
  unsigned long Release() override { return _pExtended ? _pExtended->Release() : I::Release(); }
  const char* GetLateType() const override {
    return _pExtended ? _pExtended->GetLateType() : KRVBaseUnknown::GetLateType();
  }
  KRVBaseUnknown* GetImpl() override { return _pExtended ? _pExtended : this; }

  // The host object this extension answers for; borrowed.
  KRVBaseUnknown* GetExtendedObject() const { return _pExtended; }

 private:
  KRVBaseUnknown* _pExtended;
};
