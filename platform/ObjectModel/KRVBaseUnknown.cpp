#include "KRVBaseUnknown.h"

#include "KRVExtensionDictionary.h"
#include "KRVWeakBlock.h"

namespace {
long g_LiveObjects = 0;
}

long KRVLiveObjectCount() {
  return g_LiveObjects;
}

KRVBaseUnknown::KRVBaseUnknown() {
  ++g_LiveObjects;
}

KRVBaseUnknown::KRVBaseUnknown(const KRVBaseUnknown&) {
  ++g_LiveObjects;
}

KRVBaseUnknown::~KRVBaseUnknown() {
  if (_pWeakBlock) _pWeakBlock->ObjectDied();
  --g_LiveObjects;
}

const KRVMetaObject& KRVBaseUnknown::MetaObject() {
  static const KRVMetaObject meta("KRVBaseUnknown", KRVClassKind::Ordinary, nullptr, {"KRVnull"},
                                  "KRVSystem");
  return meta;
}

const KRVMetaObject& KRVBaseUnknown::GetMetaObject() const {
  return MetaObject();
}

unsigned long KRVBaseUnknown::AddRef() {
  return ++_RefCount;
}

unsigned long KRVBaseUnknown::Release() {
  unsigned long count = --_RefCount;
  if (count == 0) delete this;
  return count;
}

void* KRVBaseUnknown::GetInterfacePointer(const KRVInterfaceId& iid) {
  return iid == Iid() ? this : nullptr;
}

HRESULT KRVBaseUnknown::QueryInterface(const KRVInterfaceId& iid, void** ppv) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  if (void* own = GetInterfacePointer(iid)) {
    AddRef();
    *ppv = own;
    return S_OK;
  }
  return KRVExtensionDictionary::QueryExtension(this, iid, ppv);
}

HRESULT KRVBaseUnknown::QueryOwnOrForward(const KRVInterfaceId& iid, void** ppv,
                                          KRVBaseUnknown* target) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  if (!(iid == Iid())) {
    if (void* own = GetInterfacePointer(iid)) {
      AddRef();
      *ppv = own;
      return S_OK;
    }
  }
  return target ? target->QueryInterface(iid, ppv) : E_NOINTERFACE;
}

bool KRVBaseUnknown::IsEqual(KRVBaseUnknown* other) {
  if (!other) return false;
  return GetImpl() == other->GetImpl();
}

KRVWeakBlock* KRVBaseUnknown::WeakBlock() {
  if (!_pWeakBlock) _pWeakBlock = new KRVWeakBlock(this);
  return _pWeakBlock;
}

void KRVWeakBlock::ReleaseBlock() {
  if (--_Count == 0) delete this;
}

void KRVWeakBlock::ObjectDied() {
  _pObject = nullptr;
  ReleaseBlock();
}
