#pragma once

#include "KRVExport.h"
#include "KRVInterfaceId.h"
#include "KRVMetaObject.h"
#include "KRVTypes.h"

class KRVWeakBlock;
class KRVExtensionSet;

// The root of the host object model: reference counted, queried for interfaces by
// identifier, and self-describing through its class descriptor.
//
// A new object starts with one reference, owned by whoever created it: a handle takes it over
// with KRVVar<I>::Adopt. When the last reference goes, the object first stops answering its
// weak references (a lock gives null from then on) and drops its extensions, then it is
// destroyed; references taken and given back during destruction do not destroy it twice.
// Every interface is a
// single-inheritance chain from this class, so a pointer to any interface is also a pointer to
// its KRVBaseUnknown; that is how a pointer obtained by interface name is released. What an
// object answers is, in order: the base interface; the interfaces of its own base clause
// (GetInterfacePointer); the extensions registered for its late type.
class KRV_PLATFORM_API KRVBaseUnknown {
 public:
  KRVBaseUnknown();
  KRVBaseUnknown(const KRVBaseUnknown&);  // a copy is a new object: the count is not copied
  KRVBaseUnknown& operator=(const KRVBaseUnknown&) { return *this; }

  static constexpr KRVInterfaceId Iid() { return {"KRVBaseUnknown"}; }
  static const KRVMetaObject& MetaObject();

  virtual HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv);
  virtual unsigned long AddRef();
  virtual unsigned long Release();
  // Answers `iid` from this object's own base clause only, never from an extension: what a
  // creation function's product is asked, so that a product lacking `iid` is E_NOINTERFACE
  // instead of a query that comes back to the dictionary.
  HRESULT QueryOwnInterface(const KRVInterfaceId& iid, void** ppv);

  // Identity from the class descriptor.
  virtual const KRVMetaObject& GetMetaObject() const;
  const char* ClassName() const { return GetMetaObject().ClassName(); }
  const char* IsA() const { return GetMetaObject().ClassName(); }
  bool IsAKindOf(const char* name) const { return GetMetaObject().IsAKindOf(name); }
  KRVInterfaceId ClassId() const { return GetMetaObject().ClassId(); }
  // The late type used to look up extensions; model objects have one per instance.
  virtual const char* GetLateType() const { return GetMetaObject().LateType(); }
  // The implementation behind this interface: the object itself, or what a tie or a facet
  // forwards to.
  virtual KRVBaseUnknown* GetImpl() { return this; }
  // True when both pointers stand for the same object.
  bool IsEqual(KRVBaseUnknown* other);

  // Weak references share the block of the implementation (GetImpl): a weak reference taken
  // through a tie, a facet or an extension names the object, not the part it came through.
  // The block outlives the object.
  KRVWeakBlock* WeakBlock();

  // Direct extensions live inside the object they extend: one instance per extension class,
  // created on the first query, destroyed with the object (see KRVExtension).
  KRVBaseUnknown* FindExtension(const KRVMetaObject& extensionClass);
  void AttachExtension(KRVBaseUnknown* extension);

 protected:
  virtual ~KRVBaseUnknown();
  // The interfaces of the object's own base clause; null when it has not `iid`.
  virtual void* GetInterfacePointer(const KRVInterfaceId& iid) {
    return iid == KRVIid<KRVBaseUnknown> ? this : nullptr;
  }
  // For objects that stand for another (ties, extensions): answers `iid` from this object's
  // own base clause, except the base interface, and asks `target` for everything else.
  HRESULT QueryOwnOrForward(const KRVInterfaceId& iid, void** ppv, KRVBaseUnknown* target);

 private:
  // Called once, when the last reference goes, before the destructor runs.
  void BeginDestruction();

  unsigned long _RefCount = 1;
  KRVWeakBlock* _pWeakBlock = nullptr;
  KRVExtensionSet* _pExtensions = nullptr;
};

// Base of every interface: answers its own identifier, then what its base answers. An
// interface that refines another names it as `Base`; a class that refines a concrete host
// class this way keeps that class's constructors.
template <class Self, class Base = KRVBaseUnknown>
class KRVInterface : public Base {
 public:
  using Base::Base;

 protected:
  void* GetInterfacePointer(const KRVInterfaceId& iid) override {
    if (iid == KRVIid<Self>) return static_cast<Self*>(this);
    return Base::GetInterfacePointer(iid);
  }
};

// An implementation of several interfaces lists them once here. The first interface holds
// the object's count and identity; the others forward to it.
template <class First, class... Others>
class KRVImplements : public First, public Others... {
 public:
  HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv) override {
    return Primary()->KRVBaseUnknown::QueryInterface(iid, ppv);
  }
  unsigned long AddRef() override { return Primary()->KRVBaseUnknown::AddRef(); }
  unsigned long Release() override { return Primary()->KRVBaseUnknown::Release(); }
  KRVBaseUnknown* GetImpl() override { return Primary(); }
  KRVBaseUnknown* Primary() { return static_cast<First*>(this); }

 protected:
  void* GetInterfacePointer(const KRVInterfaceId& iid) override {
    void* p = First::GetInterfacePointer(iid);
    ((p = p ? p : Others::GetInterfacePointer(iid)), ...);
    return p;
  }
};

// Releases a pointer obtained through a query by interface name.
inline void KRVReleaseInterface(void* p) {
  if (p) static_cast<KRVBaseUnknown*>(p)->Release();
}

// Live host objects, for tests: every constructed object counts until it is destroyed.
KRV_PLATFORM_API long KRVLiveObjectCount();
// Interface queries made so far (every QueryInterface an object answers through its own list
// or its extensions), for the benchmarks' calls per item.
KRV_PLATFORM_API long long KRVQueryCount();
