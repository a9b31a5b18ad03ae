#pragma once

#include "KRVBaseUnknown.h"

// Base of a tie: a small forwarding object that answers interface I for an implementation
// class that does not derive from I. The tie holds one reference on the implementation;
// each interface has one tie template, written once, whose operations forward to
// Implementation():
//
//   template <class Impl>
//   class KRVTIEKRVIFoo : public KRVTie<KRVIFoo, Impl> {
//    public:
//     using KRVTie<KRVIFoo, Impl>::KRVTie;
//     int Bar(int x) override { return this->Implementation().Bar(x); }
//   };
//
// Identity is the implementation's: the base interface, every interface the tie does not
// answer itself, the class descriptor, the late type and IsEqual all go to it. The tie
// keeps its own reference count, so a client that holds only the tie keeps the
// implementation alive through it.
template <class I, class Impl>
class KRVTie : public I {
 public:
  // Takes over the reference the creator holds on `implementation`.
  explicit KRVTie(Impl* implementation) : _pImpl(implementation) {}
  KRVTie(const KRVTie&) = delete;
  KRVTie& operator=(const KRVTie&) = delete;

  HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv) override {
    return this->QueryOwnOrForward(iid, ppv, _pImpl);
  }
  const KRVMetaObject& GetMetaObject() const override {
    return _pImpl ? _pImpl->GetMetaObject() : KRVBaseUnknown::MetaObject();
  }
  const char* GetLateType() const override {
    return _pImpl ? _pImpl->GetLateType() : KRVBaseUnknown::GetLateType();
  }
  KRVBaseUnknown* GetImpl() override { return _pImpl ? _pImpl->GetImpl() : this; }

  Impl& Implementation() const { return *_pImpl; }

 protected:
  ~KRVTie() override {
    if (_pImpl) _pImpl->Release();
  }

 private:
  Impl* _pImpl;
};
