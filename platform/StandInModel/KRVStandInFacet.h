#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVJournal.h"
#include "KRVRegistry.h"
#include "KRVStandInObject.h"

// What a model object holds for each facet it was given.
class KRVStandInFacet {
 public:
  virtual ~KRVStandInFacet() = default;
  // The facet's interface pointer for `iid`, or null; the base interface is the owner's.
  virtual void* Answer(const KRVInterfaceId& iid) = 0;
};

// A facet implementing interface I for its owner: identity, counting and queries are the
// owner's, so a facet pointer and the owner compare equal and keep each other alive.
template <class I>
class KRVStandInFacetOf : public I, public KRVStandInFacet {
 public:
  explicit KRVStandInFacetOf(KRVStandInObject& owner) : _Owner(owner) {}
  ~KRVStandInFacetOf() override = default;

  HRESULT QueryInterface(const KRVInterfaceId& iid, void** ppv) override {
    return _Owner.QueryInterface(iid, ppv);
  }
  unsigned long AddRef() override { return _Owner.AddRef(); }
  unsigned long Release() override { return _Owner.Release(); }
  KRVBaseUnknown* GetImpl() override { return &_Owner; }
  const KRVMetaObject& GetMetaObject() const override { return _Owner.GetMetaObject(); }
  const char* GetLateType() const override { return _Owner.GetLateType(); }

  void* Answer(const KRVInterfaceId& iid) override {
    return iid == KRVIid<KRVBaseUnknown> ? nullptr : this->GetInterfacePointer(iid);
  }

 protected:
  KRVStandInObject& Owner() const { return _Owner; }
  void Journal(std::string_view operation, std::string_view arguments = {}) const {
    KRVJournal::Record(operation, _Owner.Name(), arguments);
  }
  bool Fails(std::string_view operation) const { return _Owner.Fails(operation); }

 private:
  KRVStandInObject& _Owner;
};

// Creates the facet of one interface for an owner.
using KRVStandInFacetCreator = KRVStandInFacet* (*)(KRVStandInObject& owner);

// The facets a model object can be given, by interface name, on the registry every dictionary
// of the host shares. Each facility registers the facets of its interfaces at load
// (KRVStandInFacetRegistration); a second facet for an interface is refused with a diagnostic.
class KRV_PLATFORM_API KRVStandInFacets {
 public:
  using Registry = KRVRegistry<std::string, KRVStandInFacetCreator>;
  static Registry& Table();

  static KRVStandInFacetCreator Find(std::string_view interfaceName);
  // The interface names, sorted.
  static std::vector<std::string> Names();
};

// Registers facet class F (a KRVStandInFacetOf<I>) under I's name for the lifetime of a static.
template <class F>
class KRVStandInFacetRegistration
    : public KRVScopedRegistration<KRVStandInFacets::Registry, std::string,
                                   KRVStandInFacetCreator> {
 public:
  KRVStandInFacetRegistration()
      : KRVScopedRegistration(
            KRVStandInFacets::Table(), std::string(F::Iid().Name()),
            [](KRVStandInObject& owner) -> KRVStandInFacet* { return new F(owner); }) {}
};
