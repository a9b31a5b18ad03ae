/*
 * Finds the annotations and tooltip providers linked to a path, and switches the display of
 * annotations and their sets. The lookups for linked annotations first ask IsMBXLightContext what
 * kind of set the path belongs to, because that picks the TTRS services component to query. The
 * collecting methods append to the caller's list without clearing it, and a path with no suitable
 * context yields S_OK with nothing added. Such a list can then be tested for hidden entries, or
 * displayed while the other annotations of the visible sets are hidden.
 */
#include "KRVDfuRelatedObjectsToolbox.h"

#include <memory>
#include <unordered_set>

#include "KRV3DViewer.h"
#include "KRVComponentBase.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuTooltipText.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVGraphicPathElement.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVIMBXServices.h"
#include "KRVIMBXSet.h"
#include "KRVIPathAccess.h"
#include "KRVITPS.h"
#include "KRVITPSGroupMembers.h"
#include "KRVITPSLightSet.h"
#include "KRVITTRSServices.h"
#include "KRVRepPath.h"
#include "KRVVisManager.h"

namespace {

// Appends the non-null items of a host list as base handles; a null item is reported.
void AppendItems(KRVIUnknownList* list, KRVListValKRVBaseUnknown_var& out) {
  unsigned int count = 0;
  if (!list || FAILED(list->Count(count))) return;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    // A failed Item is treated as a null item: it is reported and skipped, and the remaining items
    // are still added.
    if (FAILED(list->Item(i, &raw))) raw = nullptr;
    KRVBaseUnknown_var item = KRVBaseUnknown_var::Adopt(raw);
    if (!KRVDfuCheckHandler(item)) continue;
    out.Append(item);
  }
}

// The annotation set of an annotation, as an annotation-application set; null when it has none.
KRVIMBXSet_var SetOf(const KRVITPS_var& annotation) {
  KRVITPSSet_var set;
  if (FAILED(annotation->GetSet(set.GetAddress()))) return {};
  return KRVIMBXSet_var(set);
}

}  // namespace

// Gives a three-way answer: S_OK for a light set, S_FALSE for another annotation set, E_INVALIDARG
// when the path leads to no object or to no such set. S_FALSE is a success code, so callers must
// compare with S_OK to detect the light case. Only the first listed set decides.
HRESULT KRVDfuRelatedObjectsToolbox::IsMBXLightContext(KRVPathElement* path) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  KRVBaseUnknown_var plmObject;
  if (KRVDfuFacetServices::GetPLMObject(path, plmObject) != S_OK || !plmObject) return E_INVALIDARG;
  KRVListValKRVBaseUnknown_var sets;
  KRVDfuFacetServices::ListDirectSets(plmObject.get(), sets, false);
  if (sets.IsEmpty()) return E_INVALIDARG;
  // List positions start at 1, and the IsEmpty test above guards this access.
  KRVIMBXSet_var first(sets[1].get());
  if (!first) return E_INVALIDARG;
  return KRVITPSLightSet_var(first.get()) ? S_OK : S_FALSE;
}

KRVIPLMNavOccurrence_var KRVDfuRelatedObjectsToolbox::GetNavOccurrence(KRVPathElement* path) {
  if (!KRVDfuCheckPointer(path)) return {};
  KRVBaseUnknown_var plmObject;
  // The result code is not needed: if no object comes back, the returned occurrence handle is
  // null.
  KRVDfuFacetServices::GetPLMObject(path, plmObject);
  return KRVIPLMNavOccurrence_var(plmObject);
}

HRESULT KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(
    KRVPathElement* path, KRVListValKRVBaseUnknown_var& annotations) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  const HRESULT light = IsMBXLightContext(path);
  // Having no annotation set is a normal answer here, not an error, so the list is left as it
  // came.
  if (FAILED(light)) return S_OK;
  KRVBaseUnknown* leaf = path->GetLeaf();
  if (!KRVDfuCheckPointer(leaf)) return E_UNEXPECTED;

  KRVITTRSServices_var services;
  KRVIPLMNavOccurrence_var context;
  if (light == S_OK) {
    KRVMBXInstantiateComponentBase(KRVMBXLightTTRSServicesComponent, services.GetAddress());
    if (!KRVDfuCheckHandler(services)) return E_UNEXPECTED;
    // In a light context the occurrence is passed to the query itself. In the other branch context
    // stays null, and a path context, if there is one, is set on the services beforehand.
    context = GetNavOccurrence(path);
  } else {
    KRVTPSInstantiateComponentBase(KRVTPSTTRSServicesComponent, services.GetAddress());
    if (!KRVDfuCheckHandler(services)) return E_UNEXPECTED;
    // A geometry reached through a path object: the TTRS services work in that context.
    KRVIPathAccess_var access(leaf);
    KRVBaseUnknown_var pathObject;
    if (access && access->GetPathObject(pathObject.GetAddress()) == S_OK && pathObject) {
      KRVIMBXServices_var mbxServices;
      KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, mbxServices.GetAddress());
      if (mbxServices) {
        KRVIUnknownList* contextList = nullptr;
        mbxServices->SetTTRSPathContext(services.get(), pathObject.get(), &contextList);
        // The list is not used here, but the reference handed back still has to be released.
        if (contextList) contextList->Release();
      }
    }
  }

  KRVITPSList* raw = nullptr;
  // If the query delivers no list, raw keeps its initial null and AppendItems adds nothing.
  services->GetLinkedAnnotations(leaf->GetImpl(), &raw, context.get(), nullptr);
  KRVITPSList_var linked = KRVITPSList_var::Adopt(raw);
  AppendItems(linked.get(), annotations);
  return S_OK;
}

HRESULT KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations(
    KRVPathElement* path, KRVListValKRVBaseUnknown_var& annotations) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  KRVBaseUnknown_var leaf(path->GetLeaf());
  if (!KRVDfuCheckHandler(leaf)) return E_UNEXPECTED;
  // A leaf that is not an annotation has no group to list, which counts as success with nothing
  // appended.
  if (!KRVDfuFacetServices::IsAnnotation(leaf)) return S_OK;
  KRVITPSGroupMembers_var group(leaf);
  if (!KRVDfuCheckHandler(group)) return E_UNEXPECTED;
  KRVIUnknownList* raw = nullptr;
  group->GetGroupMembers(&raw, 0);
  KRVVar<KRVIUnknownList> members = KRVVar<KRVIUnknownList>::Adopt(raw);
  AppendItems(members.get(), annotations);
  return S_OK;
}

// Collects the identifiers of the representations in path order, all or nothing. The pointer
// behind ids must be null on entry. On success the caller owns the list and must delete it; on
// failure nothing is handed over.
HRESULT KRVDfuRelatedObjectsToolbox::GenerateIdList(KRVRepPath& repPath, KRVRawCollint** ids) {
  if (!KRVDfuCheckPointer(ids)) return E_UNEXPECTED;
  if (!KRVDfuCheckBool(*ids == nullptr)) return E_UNEXPECTED;
  auto list = std::make_unique<KRVRawCollint>();
  for (int i = 0; i < repPath.Size(); ++i) {
    KRVRep* rep = repPath[i];
    if (!KRVDfuCheckPointer(rep)) continue;
    list->Append(rep->GetIdentifier());
  }
  // A skipped null representation shows up as a shorter list: 3 representations with 1 null give 2
  // identifiers, hence E_FAIL, and the unique_ptr frees the incomplete list.
  if (list->Size() != repPath.Size()) return E_FAIL;
  *ids = list.release();
  return S_OK;
}

HRESULT KRVDfuRelatedObjectsToolbox::GetTooltipMessage(KRVPathElement* path,
                                                       KRVListValKRVBaseUnknown_var& providers) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  // A tooltip provider found on the path itself ends the search, so neither a viewer nor the TTRS
  // services are needed in that case.
  if (KRVBaseUnknown* provider = path->SearchObject(KRVI3DMTooltipItemProvider::Iid().Name())) {
    providers.Append(KRVBaseUnknown_var(provider));
    return S_OK;
  }
  KRVGraphicPathElement_var graphicPath(path);
  // Without a graphic path there is nothing to look up in the viewer, so the list stays unchanged
  // and the call succeeds.
  if (!graphicPath) return S_OK;

  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(layout)) return E_UNEXPECTED;
  KRVFrmWindow* window = layout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(window)) return E_UNEXPECTED;
  KRVVizViewer* viewer = window->GetViewer();
  if (!KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  KRVVisManager* visManager = KRVVisManager::GetVisManager();
  if (!KRVDfuCheckPointer(visManager)) return E_UNEXPECTED;

  const HRESULT light = IsMBXLightContext(path);
  if (FAILED(light)) return S_OK;
  KRVITTRSServices_var services;
  KRVMBXInstantiateComponentBase(
      light == S_OK ? KRVMBXLightTTRSServicesComponent : KRVMBXTTRSServicesComponent,
      services.GetAddress());
  if (!KRVDfuCheckHandler(services)) return E_UNEXPECTED;

  // Without a 3D viewer there is no viewpoint and so no representation path.
  KRVVar<KRV3DViewer> viewer3D(viewer);
  KRVRepPath repPath;
  KRVRawCollint* ids = nullptr;
  // The order matters: identifiers are read from repPath, so they are generated only after it was
  // filled. If either call fails, no provider is added and the method still returns S_OK.
  if (SUCCEEDED(visManager->GenerateRepPathFromPathElement(
          *path, viewer3D ? &viewer3D->GetMain3DViewpoint() : nullptr, repPath, 0, 1, 0)) &&
      SUCCEEDED(GenerateIdList(repPath, &ids))) {
    KRVIPLMNavOccurrence_var context = GetNavOccurrence(path);
    KRVITPSList* raw = nullptr;
    services->GetLinkedAnnotations(path->GetLeaf(), &raw, context.get(), ids);
    KRVITPSList_var linked = KRVITPSList_var::Adopt(raw);
    unsigned int count = 0;
    if (linked && SUCCEEDED(linked->Count(count)))
      for (unsigned int i = 0; i < count; ++i) {
        KRVBaseUnknown* item = nullptr;
        if (FAILED(linked->Item(i, &item))) continue;
        KRVBaseUnknown_var held = KRVBaseUnknown_var::Adopt(item);
        // Linked annotations that do not provide tooltip items are dropped without a report,
        // unlike null items in AppendItems.
        if (KRVI3DMTooltipItemProvider_var(held)) providers.Append(held);
      }
  }
  // Owned here since GenerateIdList released it, so it must outlive the query above. It is null if
  // either generation failed, which delete accepts.
  delete ids;
  return S_OK;
}

HRESULT KRVDfuRelatedObjectsToolbox::GetTooltipMessage(KRVPathElement* path,
                                                       KRVUnicodeString& text) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  KRVListValKRVBaseUnknown_var providers;
  // The text is built from whatever providers were found, possibly none, so a failed lookup does
  // not change the S_OK returned below.
  GetTooltipMessage(path, providers);
  KRVDfuTooltipText::Append(providers, text);
  return S_OK;
}

// Shows the related annotations and their sets, then hides the other annotations of the visible
// sets under root. If A1, A2 and A3 are listed and A2 is related, A1 and A3 are hidden.
HRESULT KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(
    KRVBaseUnknown_var& root, KRVListValKRVBaseUnknown_var& relatedAnnotations) {
  if (!KRVDfuCheckHandler(root)) return E_UNEXPECTED;
  for (int i = relatedAnnotations.Size(); i >= 1; --i) {
    KRVITPS_var annotation(relatedAnnotations[i]);
    if (!KRVDfuCheckHandler(annotation)) continue;
    KRVIMBXSet_var set = SetOf(annotation);
    if (!KRVDfuCheckHandler(set)) continue;
    KRVDfuFacetServices::EnableDisableDisplay(KRVBaseUnknown_var(annotation), true, nullptr);
    KRVDfuFacetServices::EnableDisableDisplay(KRVBaseUnknown_var(set), true, nullptr);
  }
  // Listed after the sets were enabled: a set switched on above gets its others hidden too.
  KRVListValKRVBaseUnknown_var others;
  KRVDfuFacetServices::ListAnnotationsOfVisibleSets(root.get(), others);
  // Compared by implementation object: a related annotation may come through another interface.
  std::unordered_set<const KRVBaseUnknown*> related;
  // Entries skipped above for lack of a set are included too, so they are not switched on, but not
  // hidden either.
  for (const KRVBaseUnknown_var& annotation : relatedAnnotations)
    if (annotation) related.insert(annotation->GetImpl());
  std::erase_if(others.Items(), [&related](const KRVBaseUnknown_var& object) {
    return object && related.count(object->GetImpl());
  });
  KRVDfuFacetServices::EnableDisableDisplay(others, false, nullptr);
  return S_OK;
}

// Returns S_OK as soon as one annotation or its set is found hidden, and S_FALSE when none is,
// which includes an empty list.
HRESULT KRVDfuRelatedObjectsToolbox::IsThereAtLeastAnAnnotSetOrAnnotToDisplay(
    KRVListValKRVBaseUnknown_var& annotations) {
  for (int i = annotations.Size(); i >= 1; --i) {
    KRVITPS_var annotation(annotations[i]);
    if (!KRVDfuCheckHandler(annotation)) continue;
    KRVIMBXSet_var set = SetOf(annotation);
    if (!KRVDfuCheckHandler(set)) continue;
    // Only an explicit S_FALSE counts as hidden; a failure code from IsDisplayEnabled does not.
    if (KRVDfuFacetServices::IsDisplayEnabled(KRVBaseUnknown_var(annotation)) == S_FALSE ||
        KRVDfuFacetServices::IsDisplayEnabled(KRVBaseUnknown_var(set)) == S_FALSE)
      return S_OK;
  }
  return S_FALSE;
}
