/*
 * Puts the display into the state that a capture records: visible features, camera, active view,
 * view mode and clipping. The DisplayCapture overloads all end in the one that takes a path, a
 * window and a status, which runs the filter first and the other steps after it. During the
 * filter, show and no-show changes are either made at once or queued in _pShowRequests, with one
 * entry per object. CommitModification applies and empties that queue, but only once
 * _inCaptureFilter is back to 0.
 */
#include "KRVTPSCaptureServicesAdapt.h"

#include "KRV3DViewer.h"
#include "KRVApplicationFrame.h"
#include "KRVComCmp.h"
#include "KRVComponentBase.h"
#include "KRVComponentRegistry.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuActivateAndDisplayToolbox.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuPathElementToolbox.h"
#include "KRVDlgNotify.h"
#include "KRVEnvironment.h"
#include "KRVFrm3DCamera.h"
#include "KRVFrmLayout.h"
#include "KRVIBuildPath.h"
#include "KRVIDMUController.h"
#include "KRVIDfuAnnotationSketch.h"
#include "KRVIDriClippingFactory.h"
#include "KRVILinkableObject.h"
#include "KRVIMBXCaptureCamera.h"
#include "KRVIMBXClashManagement.h"
#include "KRVIMBXPLMServices.h"
#include "KRVIMBXServices.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXView.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVITPSEditorUIMBXInfraSettingAtt.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVMsgCatalog.h"
#include "KRVPLMOccurrenceWrapper.h"
#include "KRVSettingRepository.h"
#include "KRVSysSimpleHashTable.h"
#include "KRVTPSCaptureComponentStatus.h"
#include "KRVTPSCheckProject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRequestBuckets = 50;
constexpr unsigned int kCapturePopupStyle = 0x4004000;
constexpr const char* kStatusCatalog = "KRVTPSCaptureServices";
constexpr unsigned int kAllViewModes = 0xFFFF;
constexpr const char* k2DWindow = "KRV2DLWindow";

// A direction of unit length: kept as it is when its squared length is exactly 1, (1, 0, 0)
// when it is zero.
KRVMathVector Normalised(const KRVMathVector& v) {
  const double squared = v._X * v._X + v._Y * v._Y + v._Z * v._Z;
  if (squared == 1.0) return v;
  if (squared == 0.0) return {1.0, 0.0, 0.0};
  // For example (3, 0, 4) has the squared length 25, so it is divided by 5 and becomes (0.6, 0,
  // 0.8).
  const double length = std::sqrt(squared);
  return {v._X / length, v._Y / length, v._Z / length};
}

// A value as the viewpoint keeps it: in single precision.
KRV3DViewpoint::Vector Single(double x, double y, double z) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Whether show and no-show go to the features at once instead of being queued.
unsigned char ImmediateShowNoShow() {
  return KRVTPSCheckProject("TPC_Dev_ShowNoShow", 300) ? 1 : 0;
}

bool AnnotationSketchesOn() {
  // Only the presence of the variable counts; its value is not read.
  return KRVGetEnv("KRV_AS_LA") != nullptr;
}

// Calls `each` with every item the list yields, from index 0 up; items that cannot be fetched
// are skipped.
template <class Each>
void ForEachItem(KRVITPSList* list, Each each) {
  unsigned int count = 0;
  // A null list is accepted, so callers can pass on the result of a failed getter without a test
  // of their own.
  if (!list || FAILED(list->Count(count))) return;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    if (FAILED(list->Item(i, &raw)) || !raw) continue;
    // Item hands over a reference. Adopt takes it without adding another, and it is released at
    // the end of the turn.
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
      // A status without a message gives null, which SendCaptureStatusInfoTip turns into S_FALSE
      // without opening a popup.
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
  // The two functions make the table find requests by their target object, which is how
  // AddShowNoShowRequest keeps one entry per object.
  _pShowRequests = new KRVSysSimpleHashTable(kRequestBuckets, &KRVTPSCaptureComponentStatus::Hash,
                                             &KRVTPSCaptureComponentStatus::Compare);
  KRVIMBXPLMServices_var plmServices;
  KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, plmServices.GetAddress());
  bool lightMode = false;
  if (plmServices && SUCCEEDED(plmServices->IsLightMode(lightMode))) _lightMode = lightMode;
}

KRVTPSCaptureServicesAdapt::~KRVTPSCaptureServicesAdapt() {
  // The table holds bare pointers, so the requests must be deleted before the table itself.
  // Requests still queued at this point are dropped without being applied.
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
  // This path holding the capture alone is the fallback: it is used when there is no editor or
  // when no longer path can be built from the active object.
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

  // The window stays null when there is no current layout. The display then goes on without the
  // viewpoint and the mirroring, which both depend on a window.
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

  // Starts as a copy of the viewer's main viewpoint and is overwritten when the capture supplies
  // its own. MirrorAnnotationSet reads it later, so a capture without a camera or an active view
  // is still mirrored against what the viewer shows.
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
    // The default is set again because a failed read may have changed the variable. Mirroring is
    // on unless the setting says otherwise, while the track history below is off by default.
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

HRESULT KRVTPSCaptureServicesAdapt::ApplyCaptureViewpoint(KRVPathElement* capturePath,
                                                          KRVFrmWindow* window,
                                                          unsigned char reframe) {
  KRV3DViewpoint viewpoint;
  return ApplyCaptureViewpoint(capturePath, window, viewpoint, reframe);
}

HRESULT KRVTPSCaptureServicesAdapt::ApplyCaptureViewpoint(KRVPathElement* capturePath,
                                                          KRVFrmWindow* window,
                                                          KRV3DViewpoint& viewpoint,
                                                          unsigned char reframe) {
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  // A missing window or a 2D window has no camera to set. That counts as success, and the caller's
  // viewpoint is left as it was.
  if (!window || window->IsAKindOf(k2DWindow)) return S_OK;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  KRVBaseUnknown_var stored;
  // Cleared so that a failed call cannot leave a half-filled handle that would pass for a camera.
  if (FAILED(capture->GetCamera(stored.GetAddress()))) stored = nullptr;

  if (!stored) {
    // No camera: the display area of the capture's active view, unless the host says not to.
    if (KRVGetEnv("KRV_VCUI_LA")) return S_FALSE;
    int recorded = 0;
    if (FAILED(capture->HasActiveView(recorded)) || !recorded) return S_FALSE;
    KRVBaseUnknown_var view;
    if (FAILED(capture->GetActiveView(view.GetAddress())) || !view) return S_FALSE;
    // The path down to the capture's set, which the view's own path is made to run through.
    std::vector<KRVBaseUnknown_var> elements = capturePath->Elements();
    // Works on a copied list, so capturePath keeps its leaf. The view hangs below the set and not
    // below the capture: root, set, capture becomes root, set before the sub-path is taken.
    std::erase_if(elements, [&capture](const KRVBaseUnknown_var& element) {
      return KRVComCmp(element.get(), capture.get());
    });
    auto clone = KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
    KRVPathElement_var setPath = KRVPathElement_var::Adopt(clone->GetSubPath("KRVIMBXSet"));
    if (!KRVDfuCheckHandler(setPath) || !KRVDfuCheckBool(setPath->GetSize() > 0))
      return E_UNEXPECTED;
    KRVPathElement* rawViewPath = nullptr;
    KRVDfuPathElementToolbox::ExtractPathElementByPass(view.get(), setPath.get(), &rawViewPath);
    KRVPathElement_var viewPath = KRVPathElement_var::Adopt(rawViewPath);
    // With reframe the viewer is fitted to the view's display area; without it the camera is just
    // set from the view. Both calls receive the caller's viewpoint.
    if (reframe)
      KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(viewPath.get(), window, viewpoint);
    else
      KRVDfuActivateAndDisplayToolbox::SetViewerCameraFromView(viewPath.get(), window, viewpoint);
    return S_OK;
  }

  // The capture's camera, from the space of its part into the context of the path.
  KRVMathTransformation toContext;
  KRVDfuPathElementToolbox::GetMechPartToContextTransfo(capturePath, toContext);
  KRVI3DCamera_var source(stored);
  if (!KRVDfuCheckHandler(source)) return E_UNEXPECTED;
  auto copy = KRVFrm3DCamera_var::Adopt(new (std::nothrow) KRVFrm3DCamera("UndefCam"));
  if (!KRVDfuCheckPointer(copy.get())) return E_UNEXPECTED;
  // The changes below are made on a copy, because the stored camera must keep its values in the
  // space of the part. Writing context values into it would move the capture each time it is
  // displayed.
  copy->CopyFrom(*source);
  KRVI3DCamera_var camera(copy.get());
  if (!KRVDfuCheckHandler(camera)) return E_UNEXPECTED;
  KRVVizViewer* viewer = window->GetViewer();
  if (!KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;

  KRVIMBXCaptureCamera_var services;
  KRVMBXInstantiateComponentBase(KRVMBXCaptureCameraComponent, services.GetAddress());
  if (!KRVDfuCheckHandler(services)) return E_UNEXPECTED;
  KRVMathPoint origin, target;
  KRVMathVector sight, up;
  // The services read the copy through its camera interface. All four values are fetched before
  // the setters below overwrite that same copy with transformed ones.
  services->Init(camera.get(), capturePath);
  services->GetOrigin(origin);
  services->GetSight(sight);
  services->GetUp(up);
  services->GetTarget(target);
  services = nullptr;
  origin = toContext * origin;
  // A transformation that scales would change the length of the directions. With a factor of 2,
  // (0, 0, 1) becomes (0, 0, 2) and is brought back to (0, 0, 1). The origin and the target are
  // points and need no such step.
  sight = Normalised(toContext * sight);
  up = Normalised(toContext * up);
  target = toContext * target;
  copy->SetOrigin(origin);
  copy->SetDirection(sight);
  copy->SetZenith(up);
  copy->SetTarget(target);

  // The viewer takes the whole camera, and the caller's viewpoint is then filled with the same
  // values, so that later steps work from what is on screen.
  ApplyCameraToViewer(viewer, camera.get());
  viewpoint.SetOrigin({origin.GetX(), origin.GetY(), origin.GetZ()});
  viewpoint.SetSightDirection(Single(sight._X, sight._Y, sight._Z));
  viewpoint.SetUpDirection(Single(up._X, up._Y, up._Z));
  viewpoint.SetTarget(Single(target.GetX(), target.GetY(), target.GetZ()));
  viewpoint.SetZoom(static_cast<float>(copy->GetZoom()));
  viewpoint.SetViewAngle(static_cast<float>(copy->GetViewAngle()));
  return S_OK;
}

// Works in two directions: a non-zero store writes the viewer's mode into the capture, and zero
// applies the capture's mode to the viewer. Either way a recorded mode and a current 3D viewer are
// needed.
HRESULT KRVTPSCaptureServicesAdapt::ApplyViewMode(KRVIMBXCapture* capture, unsigned char store) {
  if (!capture) return E_FAIL;
  bool recorded = false;
  if (FAILED(capture->HasViewMode(recorded)) || !recorded) {
    // Mode 0 stands for no mode, and the applying branch below refuses it.
    capture->SetViewMode(0);
    return E_FAIL;
  }
  KRV3DViewer* viewer = IsWindow3DViewer();
  if (!viewer) return E_FAIL;
  if (store) {
    if (!KRVGetEnv("KRV_MBX_R181_VIEW_MODE")) return E_FAIL;
    capture->SetViewMode(static_cast<int>(viewer->GetSupport().GetViewMode()));
    return S_OK;
  }
  int mode = 0;
  if (FAILED(capture->GetViewMode(mode)) || mode == 0) return E_FAIL;
  // The sixteen low mode bits are switched off first, so that the capture's mode replaces the
  // current one and is not merged with it. With 0x3 active and 0x4 recorded, the viewer ends at
  // 0x4 and not at 0x7.
  viewer->SetViewMode(kAllViewModes, 0);
  viewer->SetViewMode(static_cast<unsigned int>(mode), 1);
  viewer->Draw();
  WriteViewModeToSettings(static_cast<unsigned int>(mode));
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::ManageActiveView(KRVIMBXCapture* capture) {
  if (!capture) return E_FAIL;
  // These three flags describe the current call, so results from a capture displayed earlier must
  // not remain in them.
  _optionOfSettingCtrl = false;
  _activeViewChanged = false;
  _captureViewUnset = false;
  KRVITPSEditorUIMBXInfraSettingAtt_var settingCtrl;
  KRVInstantiateComponent("KRVTPSEditorUIMBXInfraSettingCtrl", settingCtrl.GetAddress());
  if (settingCtrl) {
    bool option = false;
    if (SUCCEEDED(settingCtrl->GetOption(option)) && option) _optionOfSettingCtrl = true;
    settingCtrl = nullptr;
  }

  int recorded = 0;
  if (FAILED(capture->HasActiveView(recorded))) return E_FAIL;
  // A capture that records no active view is not an error. The set keeps its active view, and the
  // current capture is not changed either.
  if (recorded != 1) return S_OK;
  KRVBaseUnknown_var view;
  if (FAILED(capture->GetActiveView(view.GetAddress())) || !view) return E_FAIL;
  KRVIMBXView_var mbxView(view);

  // S_OK means that the active view changed and the new view can update its display, S_FALSE that
  // the view was already active. E_FAIL remains when the view has no usable owner set or no
  // visualization update.
  HRESULT result = E_FAIL;
  KRVBaseUnknown_var owner;
  if (mbxView && FAILED(mbxView->GetOwner(owner.GetAddress()))) owner = nullptr;
  if (KRVIMBXSet_var set{owner}) {
    KRVBaseUnknown_var previous;
    // A query that succeeds without a view has no active view either.
    if (FAILED(set->GetActiveView(previous.GetAddress()))) previous = nullptr;
    KRVITPSVisuUpdate_var viewVisu(view);
    if (!previous) {
      _activeViewChanged = true;
      set->ActivateView(view.get(), false);
      if (viewVisu) viewVisu->Update(false);
      result = viewVisu ? S_OK : E_FAIL;
    } else {
      if (KRVComCmp(previous.get(), view.get())) {
        result = S_FALSE;
      } else {
        _activeViewChanged = true;
        set->ActivateView(view.get(), false);
        // A light view keeps its visualization; only its display is refreshed.
        const bool lightView = view->IsAKindOf("KRVTPSLightView");
        // Both views are redrawn, because the former one has to lose its active look while the new
        // one gains it. The type of the new view decides for both whether Refresh is run.
        for (const KRVBaseUnknown_var& changed : {previous, view}) {
          KRVITPSVisuUpdate_var visu(changed);
          if (!visu) continue;
          if (!lightView) visu->Refresh();
          visu->Update(false);
        }
        result = viewVisu ? S_OK : E_FAIL;
      }
      // The state starts at 1 so that a view whose state cannot be read is not taken for an unset
      // one, which has state 0. The capture's view is tested in the same way below.
      int previousState = 1;
      if (KRVIMBXView_var previousView{previous};
          previousView && SUCCEEDED(previousView->GetState(previousState)) && previousState == 0)
        _previousViewUnset = true;
    }
  }

  int state = 1;
  if (mbxView && SUCCEEDED(mbxView->GetState(state)) && state == 0) _captureViewUnset = true;

  int setCurrent = 1;
  const KRVSettingRepository* editorSettings = KRVSettingRepository::GetRepository("KRVTPSEditor");
  if (!KRVDfuCheckPointer(editorSettings) ||
      !KRVDfuCheckBool(editorSettings->ReadSetting("CaptureCurrentAndUnsetAtViewActivationSetting",
                                                   setCurrent) == 1))
    setCurrent = 1;
  // Also reached when the activation above ended in E_FAIL, so the capture can become the current
  // one even if its view could not be activated. A setting that cannot be read counts as 1.
  if (setCurrent == 1) SetCurrentCapture(capture);
  return result;
}

HRESULT KRVTPSCaptureServicesAdapt::ManageClippingPlane(KRVPathElement* iCapturePath,
                                                        KRVFrmWindow* window) {
  if (!KRVDfuCheckPointer(iCapturePath)) return E_INVALIDARG;
  if (!window || window->IsAKindOf(k2DWindow)) return E_INVALIDARG;
  KRVIMBXCapture_var qiCapture(iCapturePath->GetLeaf());
  if (!KRVDfuCheckPointer(qiCapture.get())) return E_INVALIDARG;
  KRVITPSSet_var srMBXSet;
  if (FAILED(qiCapture->GetSet(srMBXSet.GetAddress()))) srMBXSet = nullptr;
  if (!KRVDfuCheckPointer(srMBXSet.get())) return E_FAIL;
  // The capture's set must be on the displayed path.
  const std::vector<KRVBaseUnknown_var>& elements = iCapturePath->Elements();
  // KRVComCmp decides whether two handles mean the same object, so the set is found even if the
  // path holds it through another interface.
  const bool val = std::any_of(elements.begin(), elements.end(), [&](const KRVBaseUnknown_var& e) {
    return KRVComCmp(e.get(), srMBXSet.get());
  });
  if (!KRVDfuCheckBool(val)) return E_INVALIDARG;
  KRVIDriClippingFactory_var qiClippingFact(qiCapture);
  if (!KRVDfuCheckPointer(qiClippingFact.get())) return E_FAIL;

  KRVIDriClipping* rawClipping = nullptr;
  qiClippingFact->CreateClipping(iCapturePath, 1, &rawClipping);
  KRVIDriClipping_var clipping = KRVIDriClipping_var::Adopt(rawClipping);
  // The filter and clipping already in the window are taken away first, so that those of the
  // capture do not come on top of them.
  KRVDbrFilterAndClippingController::RemoveFilterAndClipping(window, 0);
  const KRVDbrWidgetManagerInfoFilterAndCutting info(qiCapture.get(), true);
  return KRVDbrFilterAndClippingController::ApplyFilterAndClipping(nullptr, clipping.get(), window,
                                                                   info);
}

HRESULT KRVTPSCaptureServicesAdapt::UpdateVisuOfRelatedViews(KRVIMBXCapture* capture) {
  if (!capture) return E_FAIL;
  KRVITPSSet_var set;
  if (FAILED(capture->GetSet(set.GetAddress())) || !set) return E_FAIL;
  KRVIMBXSet_var mbxSet(set);
  if (!mbxSet) return E_FAIL;
  KRVITPSList* raw = nullptr;
  if (FAILED(mbxSet->GetViews(&raw))) raw = nullptr;
  KRVITPSList_var views = KRVITPSList_var::Adopt(raw);
  bool updated = false;
  ForEachItem(views.get(), [&updated](const KRVBaseUnknown_var& view) {
    if (KRVITPSVisuUpdate_var visu{view}) {
      visu->Refresh();
      updated = true;
    }
  });
  // One refreshed view is enough for success. A set with no views, or with none that can be
  // refreshed, gives E_FAIL, which DisplayCapture ignores.
  return updated ? S_OK : E_FAIL;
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

  // While this is 1, CommitModification returns at once. Commits asked for inside the filter
  // therefore do nothing, and the queued changes are applied together at the end.
  _inCaptureFilter = 1;
  KRVDfuFacetServices::EnableDisableDisplay(KRVBaseUnknown_var(set), true, nullptr);
  // Hiding comes before showing, since the later request for an object replaces the earlier one.
  // If the set holds annotations A, B and C and the capture holds B, then A and C end hidden and B
  // shown. With another option the annotations, captures and geometries of the set are not hidden,
  // and annotations are not shown.
  if (option == 0) {
    PutAllTPSsOfSetInNoShow(set.get());
    PutAllCapturesOfSetInNoShow(set.get());
    PutAllCGOfSetInNoShow(set.get());
  }
  // Views are hidden whatever the option, so that just those the capture lists come back below.
  PutAllViewsOfSetInNoShow(set.get());
  if (option == 0) PutTPSsOfCaptureInShow(capture.get());
  PutViewsOfCaptureInShow(capture.get());
  PutCGOfCaptureInShow(capture.get());
  PutCapturesOfCaptureInShow(capture.get());
  PutAnnotationSketchOfCaptureInShow(capture.get());
  ApplyCaptureProductContext(capturePath, status, 0);
  // Must be reset before the commit, which would otherwise return without applying anything. The
  // commit in turn comes before Close, so that the changes stay inside the controller's bracket.
  _inCaptureFilter = 0;
  CommitModification();

  if (controller) controller->Close();
  return S_OK;
}

// Hides each item of the list that getter fetches from the set, then passes the item to each for
// any extra work. The project check is made once per call, so all items of one list are treated
// alike. A component that is not a KRVIMBXSet is left alone.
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
    // A sketch is not an item of the set's view list, so it has to be reached through its view. It
    // is hidden directly with Show(0) and never enters the request queue.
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
  // The counterpart of HideListOfSet for a capture. It must run after the hiding steps, because it
  // brings back items that those have just put in no-show.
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
  // The same variable governs hiding and showing, so with it unset the filter leaves annotation
  // sketches as they are.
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
    // ShowNoShow takes true for no-show, hence the negation: KRVShow passes false. A feature
    // without this interface is skipped.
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
  // The request is made for the implementation object, so that requests arriving through different
  // interfaces of one object meet in the same entry. It is created before the search because the
  // table compares whole requests.
  auto* request = new KRVTPSCaptureComponentStatus(object->GetImpl(), attribute, flag);
  if (auto* queued = static_cast<KRVTPSCaptureComponentStatus*>(_pShowRequests->Locate(request))) {
    // The last request for an object wins.
    queued->Set(attribute, flag);
    // The queued entry has taken over the new values, so the probe is no longer needed. A no-show
    // followed by a show for one object leaves a single entry that asks for show.
    delete request;
  } else if (!_pShowRequests->Insert(request)) {
    // The table owns a request only after a successful insertion, so a refused one is deleted here
    // to avoid a leak.
    delete request;
  }
  return S_OK;
}

HRESULT KRVTPSCaptureServicesAdapt::CommitModification() {
  // Inside the filter this is a successful no-op, and the queue is kept for the commit at the end
  // of ApplyCaptureFilter.
  if (_inCaptureFilter == 1) return S_OK;
  if (!_pShowRequests) return E_FAIL;
  for (int i = _pShowRequests->Size() - 1; i >= 0; --i) {
    auto* request = static_cast<KRVTPSCaptureComponentStatus*>(_pShowRequests->Get(i));
    if (!request) continue;
    // The result is ignored on purpose of the loop: one object that cannot be changed does not
    // hold up the rest, and its request is deleted like the others.
    request->Apply();
    delete request;
  }
  // The table now holds pointers to deleted requests, so it must be emptied before anything
  // searches it again.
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
  // The popup is not deleted here. It is handed to delayed destruction once DisplayBlocked has
  // returned.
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
  // The class is checked by name before the cast, so another kind of viewer gives null. The
  // pointer still belongs to the window, and callers must not release it.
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
    // Each child is added before its own children, so the order is depth first. For a product with
    // children A and B, where A contains A1, the list receives A, A1, B. The starting occurrence
    // is not added, and entries already in the list are kept.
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
    // Keeps the occurrences whose reference differs from the given one. With children that refer
    // to R1, R2 and R1 and with R1 passed in, just the second is added.
    if (!(reference == repReference)) list.Append(child);
  }
  return S_OK;
}
