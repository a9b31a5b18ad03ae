/*
 * Finds annotation objects and changes or reports their display state. Path functions lead from a
 * selection to its PLM object, list functions go from there to sets and their members, and the
 * display functions act on what was found. A set has its own display switch, while views, captures
 * and annotations use the show attribute, with views and captures passing a change on to their
 * elements. Where the PLM object and the sets are looked up depends on the UI level, which is read
 * once and kept for the process.
 */
#include "KRVDfuFacetServices.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "KRVAfrUILevelManager.h"
#include "KRVComponentRegistry.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetFilterData.h"
#include "KRVEnvironment.h"
#include "KRVFrmHostMode.h"
#include "KRVIDMUPersistencySupportOwner.h"
#include "KRVILinkableObject.h"
#include "KRVIMBXDefaultAnnotation.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXSetVisu.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVIPLMLinkable.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVIPrtPart.h"
#include "KRVIRedrawEvent.h"
#include "KRVITPS.h"
#include "KRVITPSAngularDimension.h"
#include "KRVITPSAttribute.h"
#include "KRVITPSComponent.h"
#include "KRVITPSDimVisu.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSGeometry.h"
#include "KRVITPSLinearDimension.h"
#include "KRVITPSNonDisplayed.h"
#include "KRVITPSRestrictedArea.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSToleranceZone.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVIVisProperties.h"
#include "KRVTPSAnnotSetNavToolbox.h"

namespace {

// Process-wide answers computed on first use and never reset (-1: not yet computed).
int g_RefinementDevActive = -1;
int g_NotPhase2UILevel = -1;

// The host does not run at the phase-2 UI level.
bool NotPhase2UILevel() {
  if (g_NotPhase2UILevel < 0)
    g_NotPhase2UILevel = KRVAfrUILevelManager::IsPhase2UILevelOn() ? 0 : 1;
  return g_NotPhase2UILevel == 1;
}

template <class I>
bool Implements(KRVBaseUnknown* object) {
  return static_cast<bool>(KRVVar<I>(object));
}

// An item of a model list as a base handle: null for a null item.
KRVBaseUnknown_var ToBase(KRVBaseUnknown* item) {
  KRVBaseUnknown_var base;
  if (item)
    item->QueryInterface(KRVIid<KRVBaseUnknown>, reinterpret_cast<void**>(base.GetAddress()));
  return base;
}

// Appends every item of a model list as a base handle; nothing when there is no list.
// Calls `visit` with each item of a model list, in list order, as a base handle.
template <class Visit>
void ForEachItem(HRESULT hr, KRVITPSList* raw, Visit visit) {
  // Adopted before the result is tested, so a list returned along with a failure is released too.
  auto items = KRVVar<KRVITPSList>::Adopt(raw);
  unsigned int count = 0;
  if (FAILED(hr) || !items || FAILED(items->Count(count))) return;
  // Model lists count from 0, while the KRVListVal lists in these functions count from 1.
  for (unsigned int i = 0; i < count; ++i) {
    // An item that cannot be fetched is still visited, as a null handle, so each visitor must cope
    // with null.
    KRVBaseUnknown_var item;
    items->Item(i, item.GetAddress());
    visit(ToBase(item));
  }
}

// Null items are kept, and what the list already held stays in front.
void AppendItems(HRESULT hr, KRVITPSList* raw, KRVListValKRVBaseUnknown_var& list) {
  ForEachItem(hr, raw, [&list](const KRVBaseUnknown_var& item) { list.Append(item); });
}

// Appends the items of the lists that the object's getters answer, getter after getter.
template <class Object, class... Getters>
void AppendListsOf(Object* object, KRVListValKRVBaseUnknown_var& list, Getters... getters) {
  auto append = [object, &list](auto getter) {
    KRVITPSList* raw = nullptr;
    // A getter that fails adds nothing, and the next getter still runs.
    HRESULT hr = (object->*getter)(&raw);
    AppendItems(hr, raw, list);
  };
  (append(getters), ...);
}

// The first element of the path, from the top, that passes `test`. Like the searches of the
// path, the walks skip a null element and go on; they read the elements in place, so the
// caller's walk of the path is left where it was.
template <class Test>
KRVBaseUnknown* FirstFromTop(const KRVPathElement& path, Test test) {
  for (int index = 0; index < path.GetSize(); ++index)
    if (KRVBaseUnknown* element = path[index]; element && test(element)) return element;
  return nullptr;
}

// A DMU validation owner element: the class of the object behind its owner interface (which
// an extension may answer) is the DMU validation's.
KRVIDMUPersistencySupportOwner_var DMUValidationOwner(KRVBaseUnknown* element) {
  KRVIDMUPersistencySupportOwner_var owner(element);
  if (!owner) return nullptr;
  KRVBaseUnknown* impl = owner->GetImpl();
  // Compares the text of the exact class name, so a derived class with a name of its own is not
  // accepted.
  if (impl && std::string_view(impl->IsA()) == "PCCMemDMUValidationValidation") return owner;
  return nullptr;
}

// The DMU validation's one object: walking from the top, the first DMU validation owner that
// holds exactly one non-null object gives it.
KRVBaseUnknown_var DMUValidationObject(const KRVPathElement& path) {
  for (int index = 0; index < path.GetSize(); ++index) {
    KRVIDMUPersistencySupportOwner_var owner = DMUValidationOwner(path[index]);
    if (!owner) continue;
    KRVListValKRVBaseUnknown_var objects;
    owner->GetObjects(objects);
    // The answer is not used: an owner with several objects fails the check, but the walk goes on
    // to the next owner.
    KRVDfuCheckBool(objects.Size() == 0 || objects.Size() == 1);
    if (objects.Size() == 1 && objects[1]) return objects[1];
  }
  return nullptr;
}

// The PLM object of the part element: the linkable component's answer, else (outside the
// phase-2 UI level) the linkable object itself. S_OK, S_FALSE, or E_UNEXPECTED when the
// component is missing.
HRESULT PLMObjectOfPart(KRVBaseUnknown* part, KRVBaseUnknown_var& plmObject) {
  KRVILinkableObject_var linkable(part);
  if (linkable) {
    KRVIPLMLinkable* raw = nullptr;
    HRESULT hr = KRVInstantiateComponent("KRVPLMLinkable", &raw);
    auto component = KRVIPLMLinkable_var::Adopt(raw);
    if (!KRVDfuCheckBool(SUCCEEDED(hr) && component)) return E_UNEXPECTED;
    KRVBaseUnknown_var found;
    // The result code is not looked at; the returned object alone decides.
    component->GetPLMComponent(linkable, found.GetAddress());
    if (found) {
      plmObject = found;
      return S_OK;
    }
  }
  // Reached when the component knows no PLM object. At the phase-2 UI level there is no such
  // fallback and the answer is S_FALSE.
  if (NotPhase2UILevel() && linkable) {
    plmObject = KRVBaseUnknown_var(linkable);
    return S_OK;
  }
  return S_FALSE;
}

// The set's own walk for the two list operations over display-enabled sets: calls `visit`
// with each display-enabled set.
template <class Visit>
void ForEachVisibleSet(KRVBaseUnknown* root, Visit visit) {
  KRVListValKRVBaseUnknown_var sets;
  KRVDfuFacetServices::ListAllSets(root, sets, false);
  for (int i = 1; i <= sets.Size(); ++i) {
    const KRVBaseUnknown_var& set = sets[i];
    if (!KRVDfuCheckHandler(set)) continue;
    HRESULT hr = KRVDfuFacetServices::IsDisplayEnabled(set);
    // A hidden set is normal and skipped without a report. Any other answer than S_OK, such as an
    // error, fails the check below.
    if (hr == S_FALSE) continue;
    if (!KRVDfuCheckBool(hr == S_OK)) continue;
    KRVIMBXSet_var mbxSet(set);
    if (!KRVDfuCheckHandler(mbxSet)) continue;
    visit(mbxSet);
  }
}

// Removes later repeats of an object (and of null), keeping the first occurrence and the order.
// Answers the objects the list holds, so that further items can be appended only when new.
std::unordered_set<const KRVBaseUnknown*> RemoveDuplicates(KRVListValKRVBaseUnknown_var& list) {
  // Holds bare pointers for comparison and owns nothing; the handles in the list keep the objects.
  std::unordered_set<const KRVBaseUnknown*> seen;
  seen.reserve(static_cast<size_t>(list.Size()));
  std::vector<KRVBaseUnknown_var>& items = list.Items();
  size_t kept = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // Two handles on different interfaces of one object share the implementation pointer, so they
    // count as repeats. Null handles share the null identity.
    const KRVBaseUnknown* identity = items[i] ? items[i]->GetImpl() : nullptr;
    if (!seen.insert(identity).second) continue;
    // Kept items move down over the dropped ones. A, B, A, null, null, C becomes A, B, null, C
    // with kept at 4, and the resize cuts off the leftover tail.
    if (kept != i) items[kept] = std::move(items[i]);
    ++kept;
  }
  items.resize(kept);
  return seen;
}

// Whether the tolerance-value facet of `filter` turns a request to enable `object` into a
// request to disable it.
bool FailsToleranceValue(const KRVBaseUnknown_var& object, KRVDfuFacetFilterData& filter) {
  KRVITPSToleranceZone_var zone(object);
  KRVITPSDimensionLimits_var limits(object);
  KRVITPSLinearDimension_var linear(object);
  KRVITPSAngularDimension_var angular(object);
  // An object that carries no tolerance fails, so with this facet on it is hidden rather than left
  // alone.
  if (!zone && !limits && !linear && !angular) return true;

  bool minSet = false, maxSet = false;
  filter.AreToleranceValuesSet(minSet, maxSet);
  // With no bound set nothing can fall outside, so the object passes.
  if (!minSet && !maxSet) return false;

  double min = 0.0, max = 0.0;
  if (angular)
    filter.GetAngularToleranceValues(min, max);
  else
    filter.GetLengthToleranceValues(min, max);

  // Stays 0 for a dimension without limits or with limits that cannot be read; such an object
  // fails a minimum above the epsilon.
  double t = 0.0;
  if (zone) {
    zone->GetValue(t);
  } else if (limits) {
    double lower = 0.0, upper = 0.0;
    // The tolerance is the width between the limits: -0.1 and 0.2 give 0.3, whichever comes first.
    if (SUCCEEDED(limits->GetLimits(lower, upper))) t = std::fabs(upper - lower);
  }

  constexpr double kEpsilon = 1e-6;
  // A value equal to the bound passes. With a minimum of 0.1, t = 0.1 gives 0 and passes, while t
  // = 0.05 gives 0.05 and fails.
  if (minSet && !maxSet) return min - t > kEpsilon;
  if (!minSet && maxSet) return t - max > kEpsilon;
  // Equal bounds ask for one exact value: with both at 0.2, t = 0.25 fails. Otherwise t must lie
  // in the range, so with 0.1 and 0.3 a t of 0.35 fails.
  if (std::fabs(min - max) <= kEpsilon) return std::fabs(t - max) > kEpsilon;
  return min - t > kEpsilon || t - max > kEpsilon;
}

}  // namespace

// Drops one reference for each non-null entry. The pointers stay in the list, so it must not be
// released a second time or used for access afterwards.
void KRVDfuFacetServices::ApplyRelease(KRVListPtrKRVBaseUnknown& list) {
  for (int i = list.Size(); i >= 1; --i)
    if (KRVBaseUnknown* p = list[i]) p->Release();
}

// One object that fails does not stop the others, and the result is S_OK in any case; failures
// show up only through the check.
HRESULT KRVDfuFacetServices::EnableDisableDisplay(KRVListValKRVBaseUnknown_var& list, bool enable,
                                                  KRVDfuFacetFilterData* filter) {
  for (int i = list.Size(); i >= 1; --i) {
    HRESULT hr = EnableDisableDisplay(list[i], enable, filter);
    KRVDfuCheckBool(SUCCEEDED(hr));
  }
  return S_OK;
}

// The interfaces of the object choose the treatment: set first, then capture or view, then plain
// annotation. An object that fits none of them is only updated. The filter has an effect on plain
// annotations alone.
HRESULT KRVDfuFacetServices::EnableDisableDisplay(const KRVBaseUnknown_var& object, bool enable,
                                                  KRVDfuFacetFilterData* filter) {
  if (!KRVDfuCheckHandler(object)) return E_UNEXPECTED;
  KRVITPSVisuUpdate_var update(object);
  if (!KRVDfuCheckHandler(update)) return E_UNEXPECTED;

  if (KRVIMBXSetVisuForDisplay_var setDisplay(object); setDisplay) {
    HRESULT state = IsDisplayEnabled(object);
    if (!KRVDfuCheckBool(SUCCEEDED(state))) return E_UNEXPECTED;
    // A set already in the requested state is not written or refreshed: enabling one that answers
    // S_OK gives false here.
    const bool differs = (enable && state == S_FALSE) || (!enable && state == S_OK);
    if (differs) {
      // This interface is optional; a set without it still gets its display switch changed below.
      if (KRVIMBXSetVisu_var setVisu(object); setVisu) {
        setVisu->SetDisplay(enable);
        setVisu->RefreshDisplay(true);
      }
      setDisplay->SetDisplayEnabled(enable);
      update->Refresh();
    }
  } else if (KRVListValKRVBaseUnknown_var entries; GetElementsOfCaptureOrView(object, entries)) {
    // The capture or view itself first, then its elements from the last collected to the first.
    entries.Append(object);
    // The object was appended last, so the backward walk reaches it first.
    for (int i = entries.Size(); i >= 1; --i)
      if (KRVDfuCheckHandler(entries[i])) EnableDisableVisPropShow(entries[i], enable);
  } else if (ToBeConsideredInAnnotationFacet(object)) {
    // The filter can turn an enable into a disable but never the reverse, so a disable request
    // skips it.
    bool effective = enable;
    if (filter && enable) {
      // Tested first: an object that is not a default annotation is hidden without looking at its
      // tolerance.
      if (filter->_FilterOnDefaultAnnotation && !IsDefaultAnnotation(object))
        effective = false;
      else if (filter->_FilterOnToleranceValue && FailsToleranceValue(object, *filter))
        effective = false;
    }
    EnableDisableVisPropShow(object, effective);
  }

  // Runs after all three treatments, also when the state was already right.
  update->Update(true);
  return S_OK;
}

// Changes the show attribute of the capture or view alone; unlike EnableDisableDisplay, it leaves
// the elements as they are.
HRESULT KRVDfuFacetServices::EnableDisableViewFrames(KRVListValKRVBaseUnknown_var& list,
                                                     bool enable) {
  for (int i = list.Size(); i >= 1; --i) {
    const KRVBaseUnknown_var& element = list[i];
    if (!KRVDfuCheckHandler(element)) continue;
    if (KRVDfuCheckBool(Implements<KRVIMBXCapture>(element) || Implements<KRVITPSView>(element)))
      EnableDisableVisPropShow(element, enable);
  }
  return S_OK;
}

HRESULT KRVDfuFacetServices::EnableDisableVisPropShow(const KRVBaseUnknown_var& object,
                                                      bool enable) {
  if (!KRVDfuCheckHandler(object)) return E_UNEXPECTED;
  KRVIVisProperties_var properties(object);
  if (!KRVDfuCheckHandler(properties)) return E_UNEXPECTED;
  // A show attribute that cannot be read (IsVisPropShow reports it) does not keep the object
  // from being shown or hidden: the requested state is written.
  bool shown = false;
  HRESULT hr = IsVisPropShow(object, shown);
  // An object already in the requested state needs no write, refresh or redraw.
  if (SUCCEEDED(hr) && shown == enable) return S_OK;

  KRVVisPropertiesValues values;
  // The attribute runs against the flag: 0 shows and 1 hides.
  values.SetShowAttr(enable ? 0 : 1);
  properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0);

  // Queried into a plain pointer, so it has to be released by hand below. If the query fails, the
  // attribute has already been written although the answer is an error.
  KRVITPSVisuUpdate* update = nullptr;
  hr = KRVQuery(object.get(), &update);
  if (!KRVDfuCheckBool(SUCCEEDED(hr)) || !KRVDfuCheckPointer(update)) return E_UNEXPECTED;
  update->Refresh();
  update->Release();

  KRVIRedrawEvent_var redraw(object);
  if (!KRVDfuCheckHandler(redraw)) return E_UNEXPECTED;
  redraw->Redraw();
  return S_OK;
}

// On failure `shown` keeps the caller's value, so the result has to be tested before it is used.
HRESULT KRVDfuFacetServices::IsVisPropShow(const KRVBaseUnknown_var& object, bool& shown) {
  if (!KRVDfuCheckHandler(object)) return E_UNEXPECTED;
  KRVIVisProperties_var properties(object);
  if (!KRVDfuCheckHandler(properties)) return E_UNEXPECTED;
  KRVVisPropertiesValues values;
  int show = 1;
  // A show attribute that cannot be read is a failure, not a hidden (or shown) object.
  if (!KRVDfuCheckBool(SUCCEEDED(properties->GetProperty(values, KRVVisPropertyShow,
                                                         KRVVisGeometryWhole, 0, 0)) &&
                       SUCCEEDED(values.GetShow(show))))
    return E_UNEXPECTED;
  // Both 0 and 2 count as shown, so an object with the value 2 is not rewritten by an enable
  // request.
  shown = show == 0 || show == 2;
  return S_OK;
}

// Answers S_OK for shown, S_FALSE for hidden and S_DISPLAY_MIXED for a capture or view whose
// elements differ from it. SUCCEEDED is therefore not a test for visible.
HRESULT KRVDfuFacetServices::IsDisplayEnabled(const KRVBaseUnknown_var& object) {
  if (!KRVDfuCheckHandler(object)) return E_UNEXPECTED;

  if (KRVIMBXSetVisuForDisplay_var setDisplay(object); setDisplay) {
    bool enabled = false;
    // A switch that cannot be read counts as off, so a set never gives an error at this point.
    if (!KRVDfuCheckBool(SUCCEEDED(setDisplay->GetDisplayEnabled(enabled)))) enabled = false;
    return enabled ? S_OK : S_FALSE;
  }

  bool shown = false;
  if (!KRVDfuCheckBool(SUCCEEDED(IsVisPropShow(object, shown)))) return E_UNEXPECTED;
  KRVListValKRVBaseUnknown_var elements;
  // For an object that is neither capture nor view the list stays empty, and its own attribute
  // decides.
  GetElementsOfCaptureOrView(object, elements);
  // A view or capture is mixed as soon as one element disagrees with its own state.
  for (int i = elements.Size(); i >= 1; --i) {
    const KRVBaseUnknown_var& element = elements[i];
    if (!KRVDfuCheckHandler(element)) continue;
    bool elementShown = false;
    // An element whose state cannot be read has no say. A shown view with two shown elements and
    // one hidden element is mixed.
    if (!KRVDfuCheckBool(SUCCEEDED(IsVisPropShow(element, elementShown)))) continue;
    if (elementShown != shown) return S_DISPLAY_MIXED;
  }
  return shown ? S_OK : S_FALSE;
}

void KRVDfuFacetServices::GetCaptureElements(const KRVIMBXCapture_var& capture,
                                             KRVListValKRVBaseUnknown_var& list) {
  if (!KRVDfuCheckHandler(capture)) return;
  // The order of the getters is the order of the list. Sub-captures are added as single objects,
  // without their own elements.
  AppendListsOf(capture.get(), list, &KRVIMBXCapture::GetAnnotations, &KRVIMBXCapture::GetViews,
                &KRVIMBXCapture::GetSubCaptures, &KRVIMBXCapture::GetGeometries);
}

void KRVDfuFacetServices::GetViewElements(const KRVITPSView_var& view,
                                          KRVListValKRVBaseUnknown_var& list) {
  if (!KRVDfuCheckHandler(view)) return;
  AppendListsOf(view.get(), list, &KRVITPSView::GetElements);
}

// True tells that the object is a capture or a view, not that it has elements. Found elements are
// appended to what the list holds.
bool KRVDfuFacetServices::GetElementsOfCaptureOrView(const KRVBaseUnknown_var& object,
                                                     KRVListValKRVBaseUnknown_var& elements) {
  if (KRVIMBXCapture_var capture(object); capture) {
    GetCaptureElements(capture, elements);
    return true;
  }
  if (KRVITPSView_var view(object); view) {
    GetViewElements(view, elements);
    return true;
  }
  return false;
}

// S_OK with a null view means that the annotation belongs to no view of its set, so callers must
// test the view as well.
HRESULT KRVDfuFacetServices::GetViewOfAnnotation(const KRVBaseUnknown_var& annotation,
                                                 KRVBaseUnknown_var& view) {
  view = nullptr;
  if (!KRVDfuCheckHandler(annotation)) return E_UNEXPECTED;
  KRVITPS_var tps(annotation);
  if (!KRVDfuCheckHandler(tps)) return E_UNEXPECTED;
  KRVITPSSet* rawSet = nullptr;
  tps->GetSet(&rawSet);
  auto tpsSet = KRVVar<KRVITPSSet>::Adopt(rawSet);
  KRVIMBXSet_var set(tpsSet);
  if (!KRVDfuCheckHandler(set)) return E_UNEXPECTED;

  KRVListValKRVBaseUnknown_var views;
  AppendListsOf(set.get(), views, &KRVIMBXSet::GetViews);
  // The condition on `view` ends the outer loop, since the break below leaves only the inner one.
  // The first matching view wins.
  for (int k = 1; k <= views.Size() && !view; ++k) {
    KRVITPSView_var candidate(views[k]);
    if (!KRVDfuCheckHandler(candidate)) continue;
    KRVListValKRVBaseUnknown_var elements;
    GetViewElements(candidate, elements);
    for (int i = elements.Size(); i >= 1; --i)
      if (annotation->IsEqual(elements[i])) {
        view = views[k];
        break;
      }
  }
  return S_OK;
}

// Tries the sources in a fixed order: representation occurrence, part, occurrence, DMU validation
// object. With S_FALSE or an error plmObject is not cleared, so a caller that tests it should pass
// it in null.
HRESULT KRVDfuFacetServices::GetPLMObject(KRVPathElement* path, KRVBaseUnknown_var& plmObject) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  auto partPath = KRVPathElement_var::Adopt(path->GetSubPath("KRVIPrtPart"));

  if (KRVBaseUnknown* repOccurrence = path->SearchObject("KRVIPLMNavRepOccurrence")) {
    // At the part, or above it, a representation occurrence stands for the path.
    plmObject = KRVBaseUnknown_var(repOccurrence);
    return S_OK;
  }
  // Once the path holds a part, its answer is final, even S_FALSE; the occurrence and validation
  // searches are for paths without a part.
  if (partPath) return PLMObjectOfPart(partPath->GetLeaf(), plmObject);

  if (KRVBaseUnknown* occurrence = path->SearchObject("KRVIPLMNavOccurrence")) {
    plmObject = KRVBaseUnknown_var(occurrence);
    return S_OK;
  }
  if (KRVBaseUnknown_var object = DMUValidationObject(*path)) {
    plmObject = object;
    return S_OK;
  }
  return S_FALSE;
}

HRESULT KRVDfuFacetServices::GetPLMObject(KRVFrmEditor* editor, KRVBaseUnknown_var& plmObject) {
  if (!KRVDfuCheckPointer(editor)) return E_UNEXPECTED;
  // Works on an adopted copy, which is released at the end and leaves the editor's active path
  // alone.
  auto path = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());
  return GetPLMObject(path.get(), plmObject);
}

// Searches in another order than GetPLMObject: the topmost occurrence comes first, then the
// validation object, and the part only when both are missing.
HRESULT KRVDfuFacetServices::GetRootPLMObject(KRVFrmEditor* editor, KRVBaseUnknown_var& plmObject) {
  if (!KRVDfuCheckPointer(editor)) return E_UNEXPECTED;
  auto path = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());
  if (KRVBaseUnknown* occurrence = FirstFromTop(
          *path, [](KRVBaseUnknown* e) { return Implements<KRVIPLMNavOccurrence>(e); })) {
    plmObject = KRVBaseUnknown_var(occurrence);
    return S_OK;
  }
  if (KRVBaseUnknown_var object = DMUValidationObject(*path)) {
    plmObject = object;
    return S_OK;
  }
  if (auto partPath = KRVPathElement_var::Adopt(path->GetSubPath("KRVIPrtPart")))
    return PLMObjectOfPart(partPath->GetLeaf(), plmObject);
  return S_FALSE;
}

// On S_OK the caller owns the returned path, but it can be null when nothing in the active path
// matches. Callers must test the pointer, not just the result.
HRESULT KRVDfuFacetServices::GetWorkingUIActivePath(KRVFrmEditor* editor, KRVPathElement** path) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  *path = nullptr;
  if (!KRVDfuCheckPointer(editor)) return E_UNEXPECTED;
  auto active = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());

  // The order ranks the cuts: a part is preferred to a representation occurrence, and that to an
  // occurrence.
  for (const char* cut : {"KRVIPrtPart", "KRVIPLMNavRepOccurrence", "KRVIPLMNavOccurrence"})
    if (KRVPathElement* sub = active->GetSubPath(cut)) {
      *path = sub;
      return S_OK;
    }

  for (int index = 0; index < active->GetSize(); ++index) {
    KRVIDMUPersistencySupportOwner_var owner = DMUValidationOwner((*active)[index]);
    if (!owner) continue;
    KRVListValKRVBaseUnknown_var objects;
    owner->GetObjects(objects);
    if (objects.Size() == 1 && objects[1]) {
      auto working = KRVPathElement_var::Adopt(new KRVPathElement);
      working->AddChildElement(objects[1]);
      // The object takes the place of its owner, and the fathers are added from the nearest to the
      // top. With the owner at index 2, the elements at 1 and then 0 are added.
      for (int father = index - 1; father >= 0; --father)
        working->AddFatherElement((*active)[father]);
      *path = working.Detach();
    }
    // Only the first validation owner is considered, even if it gave no path, whereas
    // DMUValidationObject goes on to later owners.
    break;
  }
  return S_OK;
}

// Accepts a component unless it is also one of the excluded kinds. Geometry passes here and is
// sorted out by IsAnnotation. Null is rejected, which ListAnnotationsOfVisibleSets relies on.
bool KRVDfuFacetServices::ToBeConsideredInAnnotationFacet(const KRVBaseUnknown_var& object) {
  if (!KRVDfuCheckHandler(object)) return false;
  KRVBaseUnknown* o = object.get();
  return Implements<KRVITPSComponent>(o) && !Implements<KRVITPSView>(o) &&
         !Implements<KRVIMBXCapture>(o) && !Implements<KRVITPSAttribute>(o) &&
         !Implements<KRVITPSRestrictedArea>(o) && !Implements<KRVIMBXSet>(o) &&
         !Implements<KRVITPSNonDisplayed>(o) && !Implements<KRVITPSDimVisu>(o);
}

bool KRVDfuFacetServices::IsAnnotation(const KRVBaseUnknown_var& object) {
  if (!KRVDfuCheckHandler(object)) return false;
  return ToBeConsideredInAnnotationFacet(object) && !Implements<KRVITPSGeometry>(object);
}

bool KRVDfuFacetServices::IsDefaultAnnotation(const KRVBaseUnknown_var& object) {
  if (!KRVDfuCheckHandler(object)) return false;
  return Implements<KRVIMBXDefaultAnnotation>(object);
}

bool KRVDfuFacetServices::IsThereAnyAnnotUnderView(KRVITPSView_var& view) {
  if (!KRVDfuCheckHandler(view)) return false;
  KRVITPSList* raw = nullptr;
  HRESULT hr = view->GetElements(&raw);
  auto elements = KRVVar<KRVITPSList>::Adopt(raw);
  unsigned int count = 0;
  // Counts the elements without looking at their kind; a failed call or a missing list answers
  // false.
  return SUCCEEDED(hr) && elements && SUCCEEDED(elements->Count(count)) && count > 0;
}

bool KRVDfuFacetServices::IsRefinementDevActive() {
  // The answer is kept after the first call, so later changes to the environment or host mode have
  // no effect.
  if (g_RefinementDevActive >= 0) return g_RefinementDevActive == 1;
  // The default for hosts not treated below: active unless KRV_NLU_LA is set.
  g_RefinementDevActive = KRVGetEnv("KRV_NLU_LA") == nullptr ? 1 : 0;
  auto set = [](const char* name) { return KRVGetEnv(name) != nullptr; };
  if (KRVFrmHostMode::IsProductNavigation3D()) {
    // In this host mode the default is replaced. REFINE_ON, KRV_LIU_LA and UWP together give true;
    // without UWP the answer is false whatever else is set.
    const bool refine =
        set("REFINE_ON") &&
        (set("KRV_LIU_LA") || (set("KRV_LMBX_BF_LA") && set("KRV_MBX_R2013_UWP"))) && set("UWP");
    g_RefinementDevActive = refine ? 1 : 0;
    return refine;
  }
  if (KRVFrmHostMode::IsViewerPlayer() || KRVFrmHostMode::IsViewerPlayerLite()) {
    g_RefinementDevActive = 0;
    return false;
  }
  return g_RefinementDevActive == 1;
}

// The list is emptied first, so nothing from an earlier call survives, and a null root gives an
// empty list with S_OK. Outside the phase-2 UI level the result is the same as that of
// ListDirectSets.
HRESULT KRVDfuFacetServices::ListAllSets(KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& sets,
                                         bool setOption) {
  sets.RemoveAll();
  if (!root) return S_OK;
  if (!NotPhase2UILevel())
    return KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(root, sets, KRVTPSNavAnnotSetAll,
                                                         setOption);
  return ListDirectSets(root, sets, setOption);
}

HRESULT KRVDfuFacetServices::ListDirectSets(KRVBaseUnknown* root,
                                            KRVListValKRVBaseUnknown_var& sets, bool setOption) {
  sets.RemoveAll();
  if (!root) return S_OK;
  if (!NotPhase2UILevel())
    return KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(root, sets, KRVTPSNavAnnotSetDirect,
                                                         setOption);
  KRVITPSSetManager_var manager(root);
  // A root that manages no sets is a normal case: the list is empty and the result S_OK.
  if (!manager) return S_OK;
  KRVITPSList* raw = nullptr;
  HRESULT hr = manager->ListSets(&raw, 1, 0, 0, 0);
  ForEachItem(hr, raw, [&sets](const KRVBaseUnknown_var& item) {
    // The null test comes first because the visitor also receives items that could not be fetched.
    if (item && Implements<KRVIMBXSet>(item)) sets.Append(item);
  });
  return S_OK;
}

HRESULT KRVDfuFacetServices::ListAnnotationsOfVisibleSets(
    KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& annotations) {
  if (!KRVDfuCheckPointer(root)) return E_UNEXPECTED;
  // The list is left as if every member had been appended and the later repeats removed; each
  // member is tested and looked up while it is at hand, in one pass over the model.
  std::unordered_set<const KRVBaseUnknown*> listed = RemoveDuplicates(annotations);
  ForEachVisibleSet(root, [&annotations, &listed](const KRVIMBXSet_var& set) {
    // Annotations come before geometries within a set, and this fixes the order of the result.
    for (auto getter : {&KRVIMBXSet::GetAnnotations, &KRVIMBXSet::GetGeometries}) {
      KRVITPSList* raw = nullptr;
      HRESULT hr = (set.get()->*getter)(&raw);
      ForEachItem(hr, raw, [&annotations, &listed](const KRVBaseUnknown_var& member) {
        // The facet test runs first: it rejects null before the member is used, and keeps refused
        // members out of the set. The insert reports false for a member already listed.
        if (ToBeConsideredInAnnotationFacet(member) && listed.insert(member->GetImpl()).second)
          annotations.Append(member);
      });
    }
  });
  return S_OK;
}

// Appends to what the list holds and does not remove repeats, unlike ListAnnotationsOfVisibleSets.
HRESULT KRVDfuFacetServices::ListCapturesAndViewsOfVisibleSets(
    KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& objects) {
  if (!KRVDfuCheckPointer(root)) return E_UNEXPECTED;
  ForEachVisibleSet(root, [&objects](const KRVIMBXSet_var& set) {
    KRVListValKRVBaseUnknown_var members;
    AppendListsOf(set.get(), members, &KRVIMBXSet::GetCaptures, &KRVIMBXSet::GetViews);
    for (const KRVBaseUnknown_var& member : members)
      if (KRVDfuCheckHandler(member)) objects.Append(member);
  });
  return S_OK;
}

// Picks what a display command should act on: the leaf itself when it is a view, capture or
// annotation component, otherwise the sets directly under the PLM object. The objects are
// appended, and setOption matters only for the lookup of sets.
HRESULT KRVDfuFacetServices::GetObjectsToEnableOrDisableDisplay(
    KRVPathElement* path, bool setOption, KRVBaseUnknown_var& plmObject,
    KRVListValKRVBaseUnknown_var& objects) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  KRVBaseUnknown* leaf = path->GetLeaf();
  if (!KRVDfuCheckPointer(leaf)) return E_UNEXPECTED;
  GetPLMObject(path, plmObject);
  // The result of the search is not used; a null object means nothing to act on, which is reported
  // as S_OK with no objects added.
  if (!plmObject) return S_OK;
  if (Implements<KRVITPSView>(leaf) || Implements<KRVIMBXCapture>(leaf) ||
      Implements<KRVITPSComponent>(leaf)) {
    objects.Append(KRVBaseUnknown_var(leaf));
  } else {
    KRVListValKRVBaseUnknown_var sets;
    ListDirectSets(plmObject, sets, setOption);
    objects.Append(sets);
  }
  return S_OK;
}
