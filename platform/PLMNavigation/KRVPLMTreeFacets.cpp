// The product-structure facets of model objects: occurrences and their children, representation
// references, the document of a linkable object and its DMU controller.
#include "KRVIDMUController.h"
#include "KRVILinkableObject.h"
#include "KRVIPLMComponent.h"
#include "KRVIPLMNavEntity.h"
#include "KRVIPLMNavInstance.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepInstance.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

namespace {

// Answers the first object of a role as a new reference: S_OK, or S_FALSE and null; E_FAIL
// when the operation is made to fail.
HRESULT FirstOf(const KRVStandInObject& owner, std::string_view operation, const char* role,
                KRVBaseUnknown** out) {
  if (owner.Fails(operation)) return E_FAIL;
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  KRVBaseUnknown* found = owner.First(role);
  if (!found) return S_FALSE;
  found->AddRef();
  *out = found;
  return S_OK;
}

// The children are the tree's children that are occurrences.
class Occurrence final : public KRVStandInFacetOf<KRVIPLMNavOccurrence> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavOccurrence
  HRESULT GetChildren(KRVListValKRVBaseUnknown_var& children) override {
    if (Fails("GetChildren")) return E_FAIL;
    for (const KRVBaseUnknown_var& child : Owner().Related(KRVStandInRole::Children))
      if (KRVIPLMNavOccurrence_var(child) || KRVIPLMNavRepOccurrence_var(child))
        children.Append(child);
    return S_OK;
  }
  HRESULT GetReference(KRVBaseUnknown** reference) override {
    return FirstOf(Owner(), "GetReference", KRVStandInRole::Reference, reference);
  }
  HRESULT GetInstance(KRVBaseUnknown** instance) override {
    return FirstOf(Owner(), "GetInstance", KRVStandInRole::Instance, instance);
  }
};

// The PLM type is the value "EntityType" (0 unless given).
class Entity final : public KRVStandInFacetOf<KRVIPLMNavEntity> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavEntity
  HRESULT GetPLMType(int& type) override {
    if (Fails("GetPLMType")) return E_FAIL;
    type = static_cast<int>(Owner().Value("EntityType").value_or(0.0));
    return S_OK;
  }
};

// Whether `object` lies below `within` in the tree (or is it).
bool IsWithin(KRVBaseUnknown* object, KRVBaseUnknown* within) {
  for (KRVStandInObject* node = KRVStandInObject::From(object); node;
       node = KRVStandInObject::From(node->First(KRVStandInRole::Parent)))
    if (node == KRVStandInObject::From(within)) return true;
  return false;
}

// The occurrences are the relation "Occurrences"; the PLM components the relation
// "PLMComponents", the instance itself when it has none; the reference the relation
// "Reference". Journaled ("GetOccurrences", the object looked within, "-" for everywhere).
class Instance final : public KRVStandInFacetOf<KRVIPLMNavInstance> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavInstance
  HRESULT GetOccurrences(KRVBaseUnknown* within, KRVListValKRVBaseUnknown_var& found) override {
    const KRVStandInObject* place = KRVStandInObject::From(within);
    Journal("GetOccurrences", place ? place->Name() : "-");
    if (Fails("GetOccurrences")) return E_FAIL;
    for (const KRVBaseUnknown_var& occurrence : Owner().Related(KRVStandInRole::Occurrences))
      if (!within || IsWithin(occurrence.get(), within)) found.Append(occurrence);
    return S_OK;
  }
  HRESULT GetPLMComponents(KRVListValKRVBaseUnknown_var& components) override {
    if (Fails("GetPLMComponents")) return E_FAIL;
    std::vector<KRVBaseUnknown_var> related = Owner().Related(KRVStandInRole::PLMComponents);
    if (related.empty()) related.emplace_back(&Owner());
    for (const KRVBaseUnknown_var& component : related) components.Append(component);
    return S_OK;
  }
  HRESULT GetReference(KRVBaseUnknown** reference) override {
    return FirstOf(Owner(), "GetReference", KRVStandInRole::Reference, reference);
  }
};

// The reference is the relation "Reference".
class RepInstance final : public KRVStandInFacetOf<KRVIPLMNavRepInstance> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavRepInstance
  HRESULT GetReference(KRVBaseUnknown** reference) override {
    return FirstOf(Owner(), "GetReference", KRVStandInRole::Reference, reference);
  }
};

class PLMComponent final : public KRVStandInFacetOf<KRVIPLMComponent> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

// The root reference and the instances are the relations "RootReference" and "Instances".
class Descriptor final : public KRVStandInFacetOf<PLMIOmbVirtualObjectDescriptor> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // PLMIOmbVirtualObjectDescriptor
  HRESULT GetRootReference(KRVBaseUnknown** reference) override {
    return FirstOf(Owner(), "GetRootReference", KRVStandInRole::RootReference, reference);
  }
  HRESULT GetInstances(KRVListValKRVBaseUnknown_var& instances) override {
    if (Fails("GetInstances")) return E_FAIL;
    for (const KRVBaseUnknown_var& instance : Owner().Related(KRVStandInRole::Instances))
      instances.Append(instance);
    return S_OK;
  }
};

// The reference is the "RepReference" relation.
class RepOccurrence final : public KRVStandInFacetOf<KRVIPLMNavRepOccurrence> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIPLMNavRepOccurrence
  HRESULT GetRepReference(KRVIPLMNavRepReference** reference) override {
    if (!reference) return E_INVALIDARG;
    *reference = nullptr;
    KRVBaseUnknown* found = Owner().First(KRVStandInRole::RepReference);
    return found ? KRVQuery(found, reference) : E_FAIL;
  }
};

class RepReference final : public KRVStandInFacetOf<KRVIPLMNavRepReference> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

// The document is the "Document" relation.
class Linkable final : public KRVStandInFacetOf<KRVILinkableObject> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVILinkableObject
  HRESULT GetDocument(KRVBaseUnknown** document) override {
    return FirstOf(Owner(), "GetDocument", KRVStandInRole::Document, document);
  }
};

// Journals its brackets ("DMUOpen", "DMUClose").
class DMUController final : public KRVStandInFacetOf<KRVIDMUController> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDMUController
  HRESULT Open() override {
    Journal("DMUOpen");
    return Fails("Open") ? E_FAIL : S_OK;
  }
  HRESULT Close() override {
    Journal("DMUClose");
    return Fails("Close") ? E_FAIL : S_OK;
  }
};

const KRVStandInFacetRegistration<Occurrence> g_Occurrence;
const KRVStandInFacetRegistration<Entity> g_Entity;
const KRVStandInFacetRegistration<Instance> g_Instance;
const KRVStandInFacetRegistration<RepInstance> g_RepInstance;
const KRVStandInFacetRegistration<PLMComponent> g_PLMComponent;
const KRVStandInFacetRegistration<Descriptor> g_Descriptor;
const KRVStandInFacetRegistration<RepOccurrence> g_RepOccurrence;
const KRVStandInFacetRegistration<RepReference> g_RepReference;
const KRVStandInFacetRegistration<Linkable> g_Linkable;
const KRVStandInFacetRegistration<DMUController> g_DMUController;

}  // namespace
