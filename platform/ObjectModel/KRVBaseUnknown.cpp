/*
 * Implements reference counting, interface queries, weak-reference blocks and owned extensions for
 * the object model. A query tries the object's own interfaces first and the extension dictionary
 * second. When the last reference goes, weak references are cut and extensions deleted while the
 * derived parts of the object still exist, and only then do the destructors run.
 */
#include "KRVBaseUnknown.h"

#include <utility>
#include <vector>

#include "KRVExtensionDictionary.h"
#include "KRVWeakBlock.h"

namespace {
long g_LiveObjects = 0;
long long g_Queries = 0;
}  // namespace

// The direct extensions an object owns, in creation order.
class KRVExtensionSet {
 public:
  std::vector<KRVBaseUnknown*> _Extensions;
};

long long KRVQueryCount() {
  return g_Queries;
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
  // After Release both pointers are normally null already; this call serves objects deleted
  // directly, as extensions are, and anything attached since.
  BeginDestruction();
  --g_LiveObjects;
}

void KRVBaseUnknown::BeginDestruction() {
  if (KRVWeakBlock* block = std::exchange(_pWeakBlock, nullptr)) block->ObjectDied();
  // The set is detached before its members are deleted, so FindExtension answers null while they
  // go.
  if (KRVExtensionSet* extensions = std::exchange(_pExtensions, nullptr)) {
    // Last created first: a later extension may use an earlier one while it goes.
    for (auto it = extensions->_Extensions.rbegin(); it != extensions->_Extensions.rend(); ++it)
      delete *it;
    delete extensions;
  }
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
  if (count == 0) {
    BeginDestruction();
    // Held by the destruction itself: a reference taken and given back while the object goes
    // does not bring the count to zero again.
    _RefCount = 1;
    delete this;
  }
  // Returned from the local copy, since the members are gone after the delete.
  return count;
}

HRESULT KRVBaseUnknown::QueryInterface(const KRVInterfaceId& iid, void** ppv) {
  // Counted before the argument check, so a call with a null ppv is included.
  ++g_Queries;
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  if (void* own = GetInterfacePointer(iid)) {
    AddRef();
    *ppv = own;
    return S_OK;
  }
  return KRVExtensionDictionary::QueryExtension(this, iid, ppv);
}

HRESULT KRVBaseUnknown::QueryOwnInterface(const KRVInterfaceId& iid, void** ppv) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  void* own = GetInterfacePointer(iid);
  if (!own) return E_NOINTERFACE;
  AddRef();
  *ppv = own;
  return S_OK;
}

HRESULT KRVBaseUnknown::QueryOwnOrForward(const KRVInterfaceId& iid, void** ppv,
                                          KRVBaseUnknown* target) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  // The base interface is left to target, so with a null target even that query gives
  // E_NOINTERFACE.
  if (!(iid == KRVIid<KRVBaseUnknown>)) {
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
  KRVBaseUnknown* impl = GetImpl();
  // Follows GetImpl until an object names itself, so the parts standing for one object share a
  // single block.
  if (impl && impl != this) return impl->WeakBlock();
  if (!_pWeakBlock) _pWeakBlock = new KRVWeakBlock(this);
  return _pWeakBlock;
}

KRVBaseUnknown* KRVBaseUnknown::FindExtension(const KRVMetaObject& extensionClass) {
  if (!_pExtensions) return nullptr;
  // Compares descriptor addresses, so only the exact class matches, not one derived from it.
  for (KRVBaseUnknown* extension : _pExtensions->_Extensions)
    if (&extension->GetMetaObject() == &extensionClass) return extension;
  return nullptr;
}

void KRVBaseUnknown::AttachExtension(KRVBaseUnknown* extension) {
  if (!_pExtensions) _pExtensions = new KRVExtensionSet;
  // The object now owns the extension: BeginDestruction deletes it whatever its reference count.
  _pExtensions->_Extensions.push_back(extension);
}

void KRVWeakBlock::ReleaseBlock() {
  if (--_Count == 0) delete this;
}

void KRVWeakBlock::ObjectDied() {
  _pObject = nullptr;
  // Gives up the object's own share; the block survives only while weak references still hold it.
  // This comes last because it may delete the block.
  ReleaseBlock();
}
