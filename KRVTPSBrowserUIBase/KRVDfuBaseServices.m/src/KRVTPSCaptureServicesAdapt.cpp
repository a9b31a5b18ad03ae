#include "KRVTPSCaptureServicesAdapt.h"

#include "KRV3DViewer.h"
#include "KRVApplicationFrame.h"
#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDlgNotify.h"
#include "KRVEnvironment.h"
#include "KRVFrmLayout.h"
#include "KRVIBuildPath.h"
#include "KRVIDMUController.h"
#include "KRVIDfuAnnotationSketch.h"
#include "KRVILinkableObject.h"
#include "KRVIMBXClashManagement.h"
#include "KRVIMBXPLMServices.h"
#include "KRVIMBXServices.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXView.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVMsgCatalog.h"
#include "KRVPLMOccurrenceWrapper.h"
#include "KRVSettingRepository.h"
#include "KRVSysSimpleHashTable.h"
#include "KRVTPSCaptureComponentStatus.h"
#include "KRVTPSCheckProject.h"

namespace {

constexpr int kRequestBuckets = 50;
constexpr unsigned int kCapturePopupStyle = 0x4004000;
constexpr const char* kStatusCatalog = "KRVTPSCaptureServices";

// Whether show and no-show go to the features at once instead of being queued.
unsigned char ImmediateShowNoShow() {
  return KRVTPSCheckProject("TPC_Dev_ShowNoShow", 300) ? 1 : 0;
}

bool AnnotationSketchesOn() {
  return KRVGetEnv("KRV_AS_LA") != nullptr;
}

// Calls `each` with every item the list yields, from index 0 up; items that cannot be fetched
// are skipped.
template <class Each>
void ForEachItem(KRVITPSList* list, Each each) {
  unsigned int count = 0;
  if (!list || FAILED(list->Count(count))) return;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    if (FAILED(list->Item(i, &raw)) || !raw) continue;
    KRVBaseUnknown_var item = KRVBaseUnknown_var::Adopt(raw);
    each(item);
  }
}

const char* StatusKey(KRVITPSCaptureServices::CaptureStatus status) {
  switch (status) {
    case KRVITPSCaptureServices::NoProductContext:
      return "NoProductContext";
    case KRVITPSCaptureServices::InvalidFavoriteContext:
      return "InvalidFavoriteContext";
    case KRVITPSCaptureServices::NotLoadedFavoriteContext:
      return "NotLoadedFavoriteContext";
    default:
      return nullptr;
  }
}

}  // namespace

const KRVMetaObject& KRVTPSCaptureServicesAdapt::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCaptureServicesAdapt", KRVBaseUnknown::MetaObject());
  return meta;
}

KRVTPSCaptureServicesAdapt::KRVTPSCaptureServicesAdapt() {
  KRVMBXInstantiateComponentBase(KRVMBXCaptureHeldComponent, &_piMBXServices);
  KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, &_piMBXServices2);
  _pShowRequests = new KRVSysSimpleHashTable(kRequestBuckets, &KRVTPSCaptureComponentStatus::Hash,
                                             &KRVTPSCaptureComponentStatus::Compare);
  KRVIMBXPLMServices_var plmServices;
  KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, plmServices.GetAddress());
  bool lightMode = false;
  if (plmServices && SUCCEEDED(plmServices->IsLightMode(lightMode))) _lightMode = lightMode;
}

KRVTPSCaptureServicesAdapt::~KRVTPSCaptureServicesAdapt() {
  DestroyRequests();
  delete _pShowRequests;
  if (_piMBXServices) _piMBXServices->Release();
  if (_piMBXServices2) _piMBXServices2->Release();
}

void KRVTPSCaptureServicesAdapt::DestroyRequests() {
  if (!_pShowRequests) return;
  for (int i = _pShowRequests->Size() - 1; i >= 0; --i)
    delete static_cast<KRVTPSCaptureComponentStatus*>(_pShowRequests->Get(i));
  _pShowRequests->RemoveAll();
}

HRESULT KRVTPSCaptureServicesAdapt::DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor,
                                                   int option, unsigned char reserved) {
  CaptureStatus status = NoProblem;
  return DisplayCapture(capture, editor, option, status, reserved);
}

HRESULT KRVTPSCaptureServicesAdapt::DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor,
                                                   int option, CaptureStatus& status,
                                                   unsigned char) {
  status = NoProblem;
  if (!KRVDfuCheckPointer(capture)) return E_UNEXPECTED;
  KRVPathElement_var path = KRVPathElement_var::Adopt(new KRVPathElement);
  path->AddChildElement(capture);

  if (!editor) editor = KRVFrmEditor::GetCurrentEditor();
  if (editor) {
    KRVIBuildPath_var builder(capture);
    if (!KRVDfuCheckHandler(builder)) return E_UNEXPECTED;
    KRVPathElement_var active = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());
    KRVPathElement* built = nullptr;
    if (SUCCEEDED(builder->BuildPath(active.get(), &built)) && built)
      path = KRVPathElement_var::Adopt(built);
    else if (built)
      built->Release();
  }

  KRVFrmWindow* window = nullptr;
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    window = layout->GetCurrentWindow();
    KRVDfuCheckPointer(window);
  }
  return DisplayCapture(path.get(), option, window, status);
}

HRESULT KRVTPSCaptureServicesAdapt::DisplayCapture(KRVPathElement* capturePath, int option,
                                                   KRVFrmWindow* window) {
  CaptureStatus status = NoProblem;
  return DisplayCapture(capturePath, option, window, status);
}

HRESULT KRVTPSCaptureServicesAdapt::DisplayCapture(KRVPathElement* capturePath, int option,
                                                   KRVFrmWindow* window, CaptureStatus& status) {
  status = NoProblem;
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;

  // Every step after the filter goes on whatever the previous one answered.
  ApplyCaptureFilter(capturePath, option, status);

  KRV3DViewpoint viewpoint;
  if (window) {
    if (KRVVar<KRV3DViewer> viewer{window->GetViewer()})
      viewpoint.CopyFrom(viewer->GetMain3DViewpoint());
    ApplyCaptureViewpoint(capturePath, window, viewpoint, 1);
  }

  ManageActiveView(capture.get());

  const KRVSettingRepository* editorSettings = KRVSettingRepository::GetRepository("KRVTPSEditor");
  if (editorSettings && window) {
    int mirror = 1;
    if (!KRVDfuCheckBool(editorSettings->ReadSetting("KRVTPSMirrorAnnotSet", mirror) == 1))
      mirror = 1;
    if (mirror != 0) MirrorAnnotationSet(capture.get(), viewpoint);
  }

  ApplyCaptureViewMode(capture.get(), 0);
  ManageClippingPlane(capturePath, window);
  UpdateVisuOfRelatedViews(capture.get());

  if (editorSettings) {
    int trackHistory = 0;
    if (!KRVDfuCheckBool(
            editorSettings->ReadSetting("DisplayTrackHistoryTreeSetting", trackHistory) == 1))
      trackHistory = 0;
    if (trackHistory != 0) {
      KRVIMBXServices_var services;
      KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, services.GetAddress());
      if (services) services->RefreshTrackHistory(capture.get());
    }
  }

  if (KRVITPSVisuUpdate_var visu{capture}) visu->Update(false);
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::GetBodyInSetList(KRVITPSSet*, KRVIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT KRVTPSCaptureServicesAdapt::GetHiddenOccurrencesInCaptureContext(
    KRVPathElement*, KRVListValKRVBaseUnknown_var&, CaptureStatus&) {
  return E_NOTIMPL;
}

HRESULT KRVTPSCaptureServicesAdapt::ApplyCaptureFilter(KRVPathElement* capturePath, int option,
                                                       CaptureStatus& status) {
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  KRVITPSSet_var rawSet;
  capture->GetSet(rawSet.GetAddress());
  if (!KRVDfuCheckHandler(rawSet)) return E_UNEXPECTED;
  KRVITPSComponent_var set(rawSet);
  if (!KRVDfuCheckHandler(set)) return E_UNEXPECTED;

  // The document's DMU controller brackets every change.
  KRVIDMUController_var controller;
  if (KRVILinkableObject_var linkable{capture}) {
    KRVBaseUnknown_var document;
    if (linkable->GetDocument(document.GetAddress()) == S_OK) controller = document;
  }
  if (controller) controller->Open();

  _inCaptureFilter = 1;
  KRVDfuFacetServices::EnableDisableDisplay(KRVBaseUnknown_var(set), true, nullptr);
  if (option == 0) {
    PutAllTPSsOfSetInNoShow(set.get());
    PutAllCapturesOfSetInNoShow(set.get());
    PutAllCGOfSetInNoShow(set.get());
  }
  PutAllViewsOfSetInNoShow(set.get());
  if (option == 0) PutTPSsOfCaptureInShow(capture.get());
  PutViewsOfCaptureInShow(capture.get());
  PutCGOfCaptureInShow(capture.get());
  PutCapturesOfCaptureInShow(capture.get());
  PutAnnotationSketchOfCaptureInShow(capture.get());
  ApplyCaptureProductContext(capturePath, status, 0);
  _inCaptureFilter = 0;
  CommitModification();

  if (controller) controller->Close();
  return S_OK;
}

template <class Getter, class Each>
void KRVTPSCaptureServicesAdapt::HideListOfSet(KRVITPSComponent* set, Getter getter, Each each) {
  KRVIMBXSet_var mbxSet(set);
  if (!mbxSet) return;
  const unsigned char immediate = ImmediateShowNoShow();
  KRVITPSList* raw = nullptr;
  if (FAILED(((*mbxSet).*getter)(&raw))) raw = nullptr;
  KRVITPSList_var list = KRVITPSList_var::Adopt(raw);
  ForEachItem(list.get(), [&](const KRVBaseUnknown_var& item) {
    PutFeatureInAShowMode(item.get(), KRVNoShow, immediate);
    each(item);
  });
}

void KRVTPSCaptureServicesAdapt::PutAllTPSsOfSetInNoShow(KRVITPSComponent* set) {
  HideListOfSet(set, &KRVIMBXSet::GetAnnotations, [](const KRVBaseUnknown_var&) {});
}

void KRVTPSCaptureServicesAdapt::PutAllCapturesOfSetInNoShow(KRVITPSComponent* set) {
  HideListOfSet(set, &KRVIMBXSet::GetCaptures, [](const KRVBaseUnknown_var&) {});
}

void KRVTPSCaptureServicesAdapt::PutAllCGOfSetInNoShow(KRVITPSComponent* set) {
  HideListOfSet(set, &KRVIMBXSet::GetGeometries, [](const KRVBaseUnknown_var&) {});
}

void KRVTPSCaptureServicesAdapt::PutAllViewsOfSetInNoShow(KRVITPSComponent* set) {
  const bool sketches = AnnotationSketchesOn();
  HideListOfSet(set, &KRVIMBXSet::GetViews, [sketches](const KRVBaseUnknown_var& item) {
    if (!sketches) return;
    KRVIMBXView_var view(item);
    if (!view) return;
    KRVBaseUnknown_var sketch;
    if (view->GetAnnotationSketch(sketch.GetAddress()) != S_OK) return;
    if (KRVIDfuAnnotationSketch_var annotationSketch{sketch}) annotationSketch->Show(0);
  });
}

void KRVTPSCaptureServicesAdapt::PutPartInstAndBodyInNoShow(KRVPathElement* capturePath,
                                                            CaptureStatus& status) {
  HidePartInstancesAndBodies(capturePath, status);
}

template <class Getter>
void KRVTPSCaptureServicesAdapt::ShowListOfCapture(KRVIMBXCapture* capture, Getter getter) {
  if (!capture) return;
  KRVITPSList* raw = nullptr;
  if (FAILED((capture->*getter)(&raw))) raw = nullptr;
  KRVITPSList_var list = KRVITPSList_var::Adopt(raw);
  const unsigned char immediate = ImmediateShowNoShow();
  ForEachItem(list.get(), [&](const KRVBaseUnknown_var& item) {
    PutFeatureInAShowMode(item.get(), KRVShow, immediate);
  });
}

void KRVTPSCaptureServicesAdapt::PutTPSsOfCaptureInShow(KRVIMBXCapture* capture) {
  ShowListOfCapture(capture, &KRVIMBXCapture::GetAnnotations);
}

void KRVTPSCaptureServicesAdapt::PutViewsOfCaptureInShow(KRVIMBXCapture* capture) {
  ShowListOfCapture(capture, &KRVIMBXCapture::GetViews);
}

void KRVTPSCaptureServicesAdapt::PutCGOfCaptureInShow(KRVIMBXCapture* capture) {
  ShowListOfCapture(capture, &KRVIMBXCapture::GetGeometries);
}

void KRVTPSCaptureServicesAdapt::PutCapturesOfCaptureInShow(KRVIMBXCapture* capture) {
  ShowListOfCapture(capture, &KRVIMBXCapture::GetSubCaptures);
}

void KRVTPSCaptureServicesAdapt::PutAnnotationSketchOfCaptureInShow(KRVIMBXCapture* capture) {
  if (!capture || !AnnotationSketchesOn()) return;
  KRVITPSList* raw = nullptr;
  if (FAILED(capture->GetAnnotationSketches(&raw))) raw = nullptr;
  KRVITPSList_var list = KRVITPSList_var::Adopt(raw);
  ForEachItem(list.get(), [](const KRVBaseUnknown_var& item) {
    KRVIDfuAnnotationSketch_var sketch(item);
    if (!KRVDfuCheckHandler(sketch)) return;
    sketch->Show(1);
  });
}

void KRVTPSCaptureServicesAdapt::PutFeatureInAShowMode(KRVBaseUnknown* feature, KRVShowMode mode,
                                                       unsigned char immediate) {
  if (!feature) return;
  const bool show = mode == KRVShow;
  if (immediate == 1) {
    if (KRVITPSVisuUpdate_var visu{feature}) visu->ShowNoShow(!show);
    return;
  }
  AddShowNoShowRequest(feature, show ? KRVShowAttr : KRVNoShowAttr, 1);
}

HRESULT KRVTPSCaptureServicesAdapt::AddShowNoShowRequest(KRVBaseUnknown* object,
                                                         KRVShowAttribut attribute,
                                                         unsigned int flag) {
  if (!_pShowRequests) return S_OK;
  if (!KRVDfuCheckPointer(object)) return S_OK;
  auto* request = new KRVTPSCaptureComponentStatus(object->GetImpl(), attribute, flag);
  if (auto* queued = static_cast<KRVTPSCaptureComponentStatus*>(_pShowRequests->Locate(request))) {
    // The last request for an object wins.
    queued->Set(attribute, flag);
    delete request;
  } else if (!_pShowRequests->Insert(request)) {
    delete request;
  }
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::CommitModification() {
  if (_inCaptureFilter == 1) return S_OK;
  if (!_pShowRequests) return E_FAIL;
  for (int i = _pShowRequests->Size() - 1; i >= 0; --i) {
    auto* request = static_cast<KRVTPSCaptureComponentStatus*>(_pShowRequests->Get(i));
    if (!request) continue;
    request->Apply();
    delete request;
  }
  _pShowRequests->RemoveAll();
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::SendCaptureStatusInfoTip(CaptureStatus status) {
  const char* key = StatusKey(status);
  if (!key) return S_FALSE;
  const KRVUnicodeString message =
      KRVMsgCatalog::BuildMessage(kStatusCatalog, key, nullptr, 0, KRVUnicodeString());
  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  if (!KRVDfuCheckPointer(frame)) return E_UNEXPECTED;
  auto* popup = new KRVDlgNotify(frame->GetMainWindow(), "CapturePopup", kCapturePopupStyle);
  popup->DisplayBlocked(message, "Information");
  popup->RequestDelayedDestruction();
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::ClashMngt(unsigned char option) {
  KRVIMBXClashManagement_var clash;
  KRVMBXInstantiateComponentBase(KRVMBXClashComponent, clash.GetAddress());
  if (!clash) return E_FAIL;
  return clash->ClashMngt(option);
}

KRV3DViewer* KRVTPSCaptureServicesAdapt::IsWindow3DViewer() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KRVVizViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer || !viewer->IsAKindOf(KRV3DViewer::MetaObject().ClassName())) return nullptr;
  return static_cast<KRV3DViewer*>(viewer);
}

HRESULT KRVTPSCaptureServicesAdapt::GetAllPrdOccFromProduct(
    const KRVIPLMNavOccurrence_var& occurrence, KRVListValKRVBaseUnknown_var& list) {
  if (!KRVDfuCheckHandler(occurrence)) return E_UNEXPECTED;
  KRVListValKRVBaseUnknown_var children;
  occurrence->GetChildren(children);
  for (const KRVBaseUnknown_var& child : children) {
    if (!KRVDfuCheckHandler(child)) continue;
    KRVIPLMNavOccurrence_var product(child);
    if (!product) continue;
    list.Append(child);
    GetAllPrdOccFromProduct(product, list);
  }
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::GetChildrenRepInstFromProduct(
    KRVIPLMNavOccurrence_var& occurrence, KRVIPLMNavRepReference_var& repReference,
    KRVListValKRVBaseUnknown_var& list) {
  if (!KRVDfuCheckHandler(occurrence) || !KRVDfuCheckHandler(repReference)) return E_UNEXPECTED;
  KRVPLMOccurrenceWrapper wrapper(occurrence.get());
  KRVListValKRVBaseUnknown_var children;
  wrapper.ScanChildren(1, KRVPLMCoreTypeRepOccurrence, children);
  for (const KRVBaseUnknown_var& child : children) {
    KRVIPLMNavRepOccurrence_var repOccurrence(child);
    if (!KRVDfuCheckHandler(repOccurrence)) continue;
    KRVIPLMNavRepReference_var reference;
    repOccurrence->GetRepReference(reference.GetAddress());
    if (!KRVDfuCheckHandler(reference)) continue;
    if (!(reference == repReference)) list.Append(child);
  }
  return S_OK;
}
