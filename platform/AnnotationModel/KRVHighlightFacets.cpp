// The annotation-model facets that cross-highlighting follows: what an annotation names to
// highlight, the annotations and TTRS it relates to, its texts and dimension elements, its named
// attributes.
#include <string>
#include <vector>

#include "KRVIMBXMCXProxy.h"
#include "KRVIMBXTTRS.h"
#include "KRVIRGE.h"
#include "KRVISpecAttrAccess.h"
#include "KRVITPSAssociatedTextVisu.h"
#include "KRVITPSDatumTarget.h"
#include "KRVITPSDimUserDefined.h"
#include "KRVITPSGeometricTolerance.h"
#include "KRVITPSHighlightContent.h"
#include "KRVITPSLinkedSpec.h"
#include "KRVITPSProjectedToleranceZone.h"
#include "KRVITPSReferenceFrame.h"
#include "KRVITPSRelatedList.h"
#include "KRVITPSRelatedList2.h"
#include "KRVITPSSpecialText.h"
#include "KRVITPSTextVisu.h"
#include "KRVITPSVisuElements.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInFacet.h"
#include "KRVStandInPaths.h"
#include "KRVStandInRoles.h"

namespace {

using KRVStandInAnswers::ListOf;
using KRVStandInAnswers::OneOf;

class HighlightContent final : public KRVStandInFacetOf<KRVITPSHighlightContent> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSHighlightContent
  HRESULT GetHighlightContentKind(int& kind) override {
    if (Fails("GetHighlightContentKind")) return E_FAIL;
    // Without a stored value the kind is 1. A stored number is truncated to an integer, so 2.0
    // gives 2.
    kind = static_cast<int>(Owner().Value("HighlightContentKind").value_or(1.0));
    return S_OK;
  }
  HRESULT FillHighlightContent(KRVSO* set) override {
    if (!set) return E_INVALIDARG;
    // Checked before the first element is added, so a failing call leaves the caller's set as it
    // was.
    if (Fails("FillHighlightContent")) return E_FAIL;
    // A model object is named by its path below the part or product that holds its set; any
    // other entry is handed over as it is.
    for (const KRVBaseUnknown_var& entry : Owner().Related(KRVStandInRole::HighlightContent)) {
      if (KRVStandInObject* object = KRVStandInObject::From(entry.get())) {
        // The path comes back as an owned pointer. Adopt takes that reference over without adding
        // one, and the variable gives it up at the end of each turn of the loop.
        KRVPathElement_var path = KRVPathElement_var::Adopt(KRVStandInPaths::BelowOwner(*object));
        set->AddElement(path.get());
      } else if (entry) {
        set->AddElement(entry.get());
      }
    }
    return S_OK;
  }
};

// The targets of an owner and the owner of a target (DatumTarget::GetTargetOwner) are two separate
// roles. Neither is derived from the other, so a scene that needs both directions must fill both.
class TargetOwner final : public KRVStandInFacetOf<KRVITPSTargetOwner> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSTargetOwner
  HRESULT GetTargets(KRVITPSList** items) override {
    return ListOf(Owner(), "GetTargets", KRVStandInRole::Targets, items);
  }
};

class ReferenceFrame final : public KRVStandInFacetOf<KRVITPSReferenceFrame> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSReferenceFrame
  HRESULT GetComposingAnnotations(KRVITPSList** annotations) override {
    // The frame's annotations and its TTRS are independent relations, so one can be present
    // without the other.
    return ListOf(Owner(), "GetComposingAnnotations", KRVStandInRole::FrameAnnotations,
                  annotations);
  }
  HRESULT GetFrameTTRS(KRVITTRS** ttrs) override {
    return OneOf(Owner(), "GetFrameTTRS", KRVStandInRole::FrameTTRS, ttrs);
  }
};

class DatumTarget final : public KRVStandInFacetOf<KRVITPSDatumTarget> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSDatumTarget
  HRESULT GetTargetTTRS(KRVITTRS** ttrs) override {
    return OneOf(Owner(), "GetTargetTTRS", KRVStandInRole::TargetTTRS, ttrs);
  }
  HRESULT GetTargetOwner(KRVITPSTargetOwner** owner) override {
    return OneOf(Owner(), "GetTargetOwner", KRVStandInRole::TargetOwner, owner);
  }
  HRESULT GetRelatedObject(KRVBaseUnknown** object) override {
    return OneOf(Owner(), "GetRelatedObject", KRVStandInRole::RelatedObject, object);
  }
};

class LinkedSpec final : public KRVStandInFacetOf<KRVITPSLinkedSpec> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLinkedSpec
  HRESULT GetLinkedAnnotation(KRVITPS** annotation) override {
    return OneOf(Owner(), "GetLinkedAnnotation", KRVStandInRole::LinkedSpec, annotation);
  }
};

class RelatedList final : public KRVStandInFacetOf<KRVITPSRelatedList> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSRelatedList
  HRESULT GetRelatedList(KRVITPSList** annotations) override {
    return ListOf(Owner(), "GetRelatedList", KRVStandInRole::RelatedList, annotations);
  }
};

// Reads a role of its own, not that of RelatedList, so an object can carry both facets and answer
// different annotations through each.
class RelatedList2 final : public KRVStandInFacetOf<KRVITPSRelatedList2> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSRelatedList2
  HRESULT GetRelatedList2(KRVITPSList** annotations) override {
    return ListOf(Owner(), "GetRelatedList2", KRVStandInRole::RelatedList2, annotations);
  }
};

class AssociatedTextVisu final : public KRVStandInFacetOf<KRVITPSAssociatedTextVisu> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSAssociatedTextVisu
  HRESULT GetAssociatedText(KRVBaseUnknown** textObject, KRVUnicodeString& text) override {
    HRESULT hr = OneOf(Owner(), "GetAssociatedText", KRVStandInRole::AssociatedText, textObject);
    // The text is the name of the object just found, so it is read only on S_OK. With any other
    // status the caller's string keeps its former content.
    if (hr == S_OK) text = KRVUnicodeString(KRVStandInAnswers::NameOf(*textObject));
    return hr;
  }
};

class TextVisu final : public KRVStandInFacetOf<KRVITPSTextVisu> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSTextVisu
  HRESULT GetPointedAnnotation(KRVITPS** annotation) override {
    return OneOf(Owner(), "GetPointedAnnotation", KRVStandInRole::PointedAnnotation, annotation);
  }
};

class SpecialText final : public KRVStandInFacetOf<KRVITPSSpecialText> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSSpecialText
  HRESULT HasLinkedObjects(bool& linked) override {
    if (Fails("HasLinkedObjects")) return E_FAIL;
    // Tests the same relation that GetLinkedObjects lists, so the flag and the list agree as long
    // as the relation does not change between the calls.
    linked = !Owner().Related(KRVStandInRole::SpecialTextObjects).empty();
    return S_OK;
  }
  HRESULT GetLinkedObjects(KRVITPSList** objects) override {
    return ListOf(Owner(), "GetLinkedObjects", KRVStandInRole::SpecialTextObjects, objects);
  }
};

class DimUserDefined final : public KRVStandInFacetOf<KRVITPSDimUserDefined> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSDimUserDefined
  HRESULT GetUserDefinedTTRS(KRVITTRS** ttrs) override {
    return OneOf(Owner(), "GetUserDefinedTTRS", KRVStandInRole::UserDefinedTTRS, ttrs);
  }
};

class VisuElements final : public KRVStandInFacetOf<KRVITPSVisuElements> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSVisuElements
  HRESULT GetVisuElements(KRVITPSList** elements) override {
    return ListOf(Owner(), "GetVisuElements", KRVStandInRole::VisuElements, elements);
  }
};

// The key of one named attribute of a model object.
class AttrKey final : public KRVBaseUnknown {
 public:
  // A key is a pair of object and role name. The role serves twice: as the relation holding the
  // attribute's object, and as the prefix of the values ".Valuated" and ".Set".
  AttrKey(KRVStandInObject& owner, std::string name) : _Owner(&owner), _Role(std::move(name)) {}
  const std::string& Role() const { return _Role; }
  KRVStandInObject& Owner() const { return *_Owner; }

 private:
  // Holds the object by a counted reference, so a key can still be compared with its owner after
  // the caller has let go of that object.
  KRVStandInObject_var _Owner;
  std::string _Role;  // "Attr.<name>"
};

class SpecAttrAccess final : public KRVStandInFacetOf<KRVISpecAttrAccess> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVISpecAttrAccess
  HRESULT GetAttrKey(const char* name, KRVBaseUnknown** key) override {
    if (!name || !key) return E_INVALIDARG;
    *key = nullptr;
    if (Fails("GetAttrKey")) return E_FAIL;
    const std::string role = std::string(KRVStandInRole::AttrPrefix) + name;
    // An attribute exists when it holds an object or has a ".Valuated" value, even one of 0,
    // because only the presence of the value is tested. A ".Set" value alone is not enough: the
    // answer is S_FALSE with a null key.
    if (Owner().Related(role).empty() && !Owner().Value(role + ".Valuated")) return S_FALSE;
    *key = new AttrKey(Owner(), role);
    return S_OK;
  }
  int TestAttrValue(KRVBaseUnknown* key) override { return Test(key, ".Valuated"); }
  int TestAttrValueSet(KRVBaseUnknown* key) override { return Test(key, ".Set"); }
  HRESULT GetAttrObject(KRVBaseUnknown* key, KRVBaseUnknown** object) override {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    const AttrKey* attribute = KeyOf(key);
    // A null key, a key of another kind and a key obtained from another object are all refused
    // here with E_INVALIDARG, whereas the two tests answer 0 for them.
    if (!attribute) return E_INVALIDARG;
    return OneOf(attribute->Owner(), "GetAttrObject", attribute->Role(), object);
  }
  HRESULT ListAttrValues(const KRVInterfaceId& iid,
                         KRVListValKRVBaseUnknown_var** values) override {
    if (!values) return E_INVALIDARG;
    *values = nullptr;
    if (Fails("ListAttrValues")) return E_FAIL;
    auto* list = new KRVListValKRVBaseUnknown_var;
    for (const KRVBaseUnknown_var& value : Owner().Related(KRVStandInRole::AttrValues)) {
      void* p = nullptr;
      // Null values and values without the requested interface are left out. The list can
      // therefore be shorter than the relation, and its positions need not match.
      if (value && SUCCEEDED(value->QueryInterface(iid, &p))) {
        // The query has already added a reference for the caller; Adopt takes it over, where a
        // plain copy would add a second one and leak the first.
        list->Append(KRVBaseUnknown_var::Adopt(static_cast<KRVBaseUnknown*>(p)));
      }
    }
    *values = list;
    // When no value qualifies the caller still receives a list, an empty one, and must dispose of
    // it like any other.
    return S_OK;
  }

 private:
  const AttrKey* KeyOf(KRVBaseUnknown* key) const {
    // The cast gives null for a null or foreign key. Owners are then compared by address, so equal
    // attribute names on two objects do not make their keys interchangeable.
    const AttrKey* attribute = dynamic_cast<const AttrKey*>(key);
    return attribute && &attribute->Owner() == &Owner() ? attribute : nullptr;
  }
  // 1 by default when the attribute holds an object.
  int Test(KRVBaseUnknown* key, const char* test) const {
    const AttrKey* attribute = KeyOf(key);
    if (!attribute) return 0;
    const double held = Owner().Related(attribute->Role()).empty() ? 0.0 : 1.0;
    // A stored value wins over the default. An attribute "Attr.A" that holds an object answers 1
    // to both tests, but 0 to the second once "Attr.A.Set" is 0. Without an object, a ".Valuated"
    // of 1 still answers 1.
    return static_cast<int>(Owner().Value(attribute->Role() + test).value_or(held));
  }
};

class MBXTTRS final : public KRVStandInFacetOf<KRVIMBXTTRS> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXTTRS
  HRESULT GetConstructedRGE(KRVListValKRVBaseUnknown_var& rge) override {
    if (Fails("GetConstructedRGE")) return E_FAIL;
    // Appends to whatever the caller's list already contains, and passes null entries on as they
    // are.
    for (const KRVBaseUnknown_var& item : Owner().Related(KRVStandInRole::ConstructedRGE))
      rge.Append(item);
    return S_OK;
  }
  HRESULT GetCellIdentifierLists(KRVList1<KRVRawCollint*>& lists) override {
    if (Fails("GetCellIdentifierLists")) return E_FAIL;
    // "CellIdentifiers": lists separated by ';', identifiers by ','.
    const std::string text = Owner().Text("CellIdentifiers").value_or("");
    // Without this return the loop below would run once on empty text and append one empty list.
    if (text.empty()) return S_OK;
    std::size_t start = 0;
    // The bound includes the text's size so that a trailing ';' yields a last, empty list. For
    // example "12,7;;5" gives the lists (12, 7), () and (5), and "3;" gives (3) and ().
    while (start <= text.size()) {
      // A failed find returns the largest size_t, which min turns into the end of the text. The
      // comma search below is capped at the end of the current list in the same way, so it cannot
      // run into the next one.
      const std::size_t end = std::min(text.find(';', start), text.size());
      auto* list = new KRVRawCollint;
      std::size_t at = start;
      while (at < end) {
        const std::size_t comma = std::min(text.find(',', at), end);
        // Empty places between commas are skipped, so "4,,6" gives 4 and 6. Every other piece must
        // begin with an integer that std::stoi can read, since it throws otherwise.
        if (comma > at) list->Append(std::stoi(text.substr(at, comma - at)));
        at = comma + 1;
      }
      // The new list is handed over as a raw pointer and is not deleted here, so it passes to the
      // receiver of the lists.
      lists.Append(list);
      start = end + 1;
    }
    return S_OK;
  }
};

class RGE final : public KRVStandInFacetOf<KRVIRGE> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIRGE
  HRESULT GetSupportFeature(KRVBaseUnknown_var& feature) override {
    if (Fails("GetSupportFeature")) return E_FAIL;
    // The caller's variable is overwritten even when there is no support feature: it becomes null
    // and the status is S_FALSE.
    feature = KRVBaseUnknown_var(Owner().First(KRVStandInRole::SupportFeature));
    return feature ? S_OK : S_FALSE;
  }
};

// Applicable unless its value "ProxyApplicable" is 0; its target and occurrence are the roles
// "ProxyTarget" and "ProxyOccurrence".
class MBXMCXProxy final : public KRVStandInFacetOf<KRVIMBXMCXProxy> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXMCXProxy
  HRESULT IsApplicable(KRVPathElement* path, KRVHSO* hso, bool& applicable) override {
    // Path and set must be given, although the answer depends only on the owner's value.
    if (!path || !hso) return E_INVALIDARG;
    if (Fails("IsApplicable")) return E_FAIL;
    applicable = Owner().Value("ProxyApplicable").value_or(1.0) != 0.0;
    return S_OK;
  }
  HRESULT GetTarget(KRVBaseUnknown** target, KRVBaseUnknown** occurrence) override {
    if (!target || !occurrence) return E_INVALIDARG;
    *occurrence = nullptr;
    HRESULT hr = OneOf(Owner(), "GetTarget", KRVStandInRole::ProxyTarget, target);
    // Only a failure status stops here. Other statuses end in S_OK, so callers should look at the
    // target pointer itself.
    if (FAILED(hr)) return hr;
    // The status is dropped on purpose of the contract: an occurrence is optional, and its pointer
    // was set to null above.
    OneOf(Owner(), "GetTarget", KRVStandInRole::ProxyOccurrence, occurrence);
    return S_OK;
  }
};

// Facets whose presence is what tells the kind.
template <class I>
class Marker final : public KRVStandInFacetOf<I> {
 public:
  using KRVStandInFacetOf<I>::KRVStandInFacetOf;
};

// Each facet class needs its own registration object in this list; nothing else in the file refers
// to the classes above once they are defined.
const KRVStandInFacetRegistration<HighlightContent> g_HighlightContent;
const KRVStandInFacetRegistration<TargetOwner> g_TargetOwner;
const KRVStandInFacetRegistration<ReferenceFrame> g_ReferenceFrame;
const KRVStandInFacetRegistration<DatumTarget> g_DatumTarget;
const KRVStandInFacetRegistration<LinkedSpec> g_LinkedSpec;
const KRVStandInFacetRegistration<RelatedList> g_RelatedList;
const KRVStandInFacetRegistration<RelatedList2> g_RelatedList2;
const KRVStandInFacetRegistration<AssociatedTextVisu> g_AssociatedTextVisu;
const KRVStandInFacetRegistration<TextVisu> g_TextVisu;
const KRVStandInFacetRegistration<SpecialText> g_SpecialText;
const KRVStandInFacetRegistration<DimUserDefined> g_DimUserDefined;
const KRVStandInFacetRegistration<VisuElements> g_VisuElements;
const KRVStandInFacetRegistration<SpecAttrAccess> g_SpecAttrAccess;
const KRVStandInFacetRegistration<MBXTTRS> g_MBXTTRS;
const KRVStandInFacetRegistration<RGE> g_RGE;
const KRVStandInFacetRegistration<MBXMCXProxy> g_MBXMCXProxy;
// Marker overrides nothing, so these two kinds are recognised by whether the interface can be
// obtained, not by calling it.
const KRVStandInFacetRegistration<Marker<KRVITPSGeometricTolerance>> g_GeometricTolerance;
const KRVStandInFacetRegistration<Marker<KRVITPSProjectedToleranceZone>> g_ProjectedZone;

}  // namespace
