// The PLM-navigation facets of model objects and the "KRVPLMLinkable" component.
#include <optional>
#include <string>

#include "KRVIAlias.h"
#include "KRVIDMUPersistencySupportOwner.h"
#include "KRVIImmUITreeNode.h"
#include "KRVINavigateObject.h"
#include "KRVIPLMLinkable.h"
#include "KRVIPLMNavProvider.h"
#include "KRVIPrtPart.h"
#include "KRVStandInFacet.h"
#include "KRVStandInPLMLinkable.h"
#include "KRVStandInRoles.h"

namespace {

// Answers with the objects in the owner's Objects relation; when there are none, the list stays as
// it was and the result is still S_OK.
class DMUOwner final : public KRVStandInFacetOf<KRVIDMUPersistencySupportOwner> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIDMUPersistencySupportOwner
  HRESULT GetObjects(KRVListValKRVBaseUnknown_var& objects) override {
    if (Fails("GetObjects")) return E_FAIL;
    for (const KRVBaseUnknown_var& object : Owner().Related(KRVStandInRole::Objects))
      objects.Append(object);
    return S_OK;
  }
};

// The text "Alias" of the object; none without it.
class Alias final : public KRVStandInFacetOf<KRVIAlias> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIAlias
  HRESULT GetAlias(KRVUnicodeString& alias) override {
    std::optional<std::string> text = Owner().Text("Alias");
    // Tests whether the text exists, not whether it has content: an empty "Alias" text still gives
    // S_OK and an empty alias.
    if (Fails("GetAlias") || !text) return E_FAIL;
    alias = KRVUnicodeString(*text);
    return S_OK;
  }
};

// The object's name, then its text "Identifier" when it has one.
class NavigateObject final : public KRVStandInFacetOf<KRVINavigateObject> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVINavigateObject
  HRESULT GetIdentificators(KRVListValKRVUnicodeString& names) override {
    // Checked before the first Append, so a failing call leaves the caller's list unchanged.
    if (Fails("GetIdentificators")) return E_FAIL;
    names.Append(KRVUnicodeString(Owner().Name()));
    // An object named "Bolt" with the identifier "B-12" appends "Bolt" and then "B-12"; without
    // the text only the name is added, and callers that read the first entry see no difference.
    if (std::optional<std::string> id = Owner().Text("Identifier")) names.Append(*id);
    return S_OK;
  }
  // The objects below it in the tree.
  HRESULT GetChildren(KRVListValKRVBaseUnknown_var& children) override {
    if (Fails("GetChildren")) return E_FAIL;
    for (const KRVBaseUnknown_var& child : Owner().Related(KRVStandInRole::Children))
      children.Append(child);
    return S_OK;
  }
};

// Facet for an interface whose mere presence tells the kind of an object. It implements no
// operation, so it fits only interfaces that leave no pure virtual of their own; adding one to
// such an interface calls for a facet class like those above.
template <class I>
class Marker final : public KRVStandInFacetOf<I> {
 public:
  using KRVStandInFacetOf<I>::KRVStandInFacetOf;
};

const KRVStandInFacetRegistration<DMUOwner> g_DMUOwner;
const KRVStandInFacetRegistration<Alias> g_Alias;
const KRVStandInFacetRegistration<NavigateObject> g_NavigateObject;
// Each marker interface needs its own registration object, because each instantiation of the
// template is a separate facet type.
const KRVStandInFacetRegistration<Marker<KRVIPrtPart>> g_Part;
const KRVStandInFacetRegistration<Marker<KRVIImmUITreeNode>> g_ImmUITreeNode;
const KRVStandInFacetRegistration<Marker<KRVIPLMNavProvider>> g_PLMNavProvider;

}  // namespace

const KRVMetaObject& KRVStandInPLMLinkable::MetaObject() {
  // The descriptor is given the component's name, "KRVPLMLinkable", and not the name of the C++
  // class, so the two must not be aligned by a rename.
  static const KRVMetaObject meta("KRVPLMLinkable", KRVClassKind::Ordinary,
                                  &KRVBaseUnknown::MetaObject(), {"KRVPLMLinkable"},
                                  "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInPLMLinkable::Create() {
  // The raw pointer carries the new object's first reference, which passes to the caller; wrap it
  // with KRVVar's Adopt, since the acquiring constructor would add a second one.
  return new KRVStandInPLMLinkable;
}

HRESULT KRVStandInPLMLinkable::GetPLMComponent(KRVILinkableObject* linkable,
                                               KRVBaseUnknown** plmObject) {
  // The output is checked and nulled before the input, so each later return that finds no object
  // leaves null behind.
  if (!plmObject) return E_INVALIDARG;
  *plmObject = nullptr;
  if (!linkable) return E_INVALIDARG;
  const KRVStandInObject* object = KRVStandInObject::From(linkable);
  // A linkable for which From gives null is treated like one without a PLMObject relation: both
  // end in S_FALSE, not in an error.
  KRVBaseUnknown* plm = object ? object->First(KRVStandInRole::PLMObject) : nullptr;
  if (!plm) return S_FALSE;
  // The query acquires the reference that the caller receives, and its failure code is passed on
  // with the output still null.
  return KRVQuery(plm, plmObject);
}
