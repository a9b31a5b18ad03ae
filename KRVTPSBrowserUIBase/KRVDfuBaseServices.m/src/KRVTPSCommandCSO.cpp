/*
 * Extends the editor's highlight set with whatever is related to the current selection:
 * annotations, TTRS, geometry, views and captures. One shared controller, created on demand, is
 * driven by selection processing, view activation and changes of the switch settings. RefreshSets
 * has to bind the editor's selection, highlight and preselection sets before ProcessCSO walks the
 * selection. The Check methods there recognise what an element is, the Cas methods gather what
 * relates to it, and BuildPathElementAndAddToHSO turns most results into highlight paths. A
 * separate branch shows tooltips for the preselected element, and the sectioning methods clip the
 * window by a view.
 */
#include "KRVTPSCommandCSO.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "KRV3DBagRep.h"
#include "KRV3DMTooltipProvider.h"
#include "KRV3DViewer.h"
#include "KRV3DViewpoint.h"
#include "KRVApplicationFrame.h"
#include "KRVCSO.h"
#include "KRVCallbackManager.h"
#include "KRVCleaner.h"
#include "KRVCommandHeader.h"
#include "KRVComponentBase.h"
#include "KRVComponentRegistry.h"
#include "KRVCreatePathElementFromIDs.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDbrWidgetManagerInfoFilterAndCutting.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuHeldMember.h"
#include "KRVDfuTooltipText.h"
#include "KRVEnvironment.h"
#include "KRVFrmContext.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVGetMaxSelectionMove.h"
#include "KRVGraphicPathElement.h"
#include "KRVHSO.h"
#include "KRVI3DGeoVisu.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVIBuildPath.h"
#include "KRVICGRDocument.h"
#include "KRVIDescendants.h"
#include "KRVIDriClipping.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIHuxTooltip.h"
#include "KRVIHuxTooltipDisplay.h"
#include "KRVIImmObjectNavigate.h"
#include "KRVIImmUITreeNode.h"
#include "KRVIMBXAssociativeHighlight.h"
#include "KRVIMBXCapture.h"
#include "KRVIMBXCrossHighlightMngt.h"
#include "KRVIMBXGeometry.h"
#include "KRVIMBXLightTexts.h"
#include "KRVIMBXLinkedLightServices.h"
#include "KRVIMBXMCXProxy.h"
#include "KRVIMBXMCXServices.h"
#include "KRVIMBXPLMServices.h"
#include "KRVIMBXServices.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXTTRS.h"
#include "KRVINavigateObject.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavProvider.h"
#include "KRVIPLMNavSwitchServices.h"
#include "KRVIPrtPart.h"
#include "KRVIRGE.h"
#include "KRVISpecAttrAccess.h"
#include "KRVISpecObject.h"
#include "KRVIStreamUnstreamServices.h"
#include "KRVITPS.h"
#include "KRVITPSAssociatedTextVisu.h"
#include "KRVITPSComponent.h"
#include "KRVITPSDatumTarget.h"
#include "KRVITPSDimUserDefined.h"
#include "KRVITPSDimVisu.h"
#include "KRVITPSGeometricTolerance.h"
#include "KRVITPSHighlightContent.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightObject.h"
#include "KRVITPSLightSet.h"
#include "KRVITPSLightVIDAvailability.h"
#include "KRVITPSLinkedSpec.h"
#include "KRVITPSNonDisplayed.h"
#include "KRVITPSProjectedToleranceZone.h"
#include "KRVITPSReferenceFrame.h"
#include "KRVITPSRelatedList.h"
#include "KRVITPSRelatedList2.h"
#include "KRVITPSRestrictedArea.h"
#include "KRVITPSSet.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSSpecialText.h"
#include "KRVITPSSubNode.h"
#include "KRVITPSTargetOwner.h"
#include "KRVITPSTextVisu.h"
#include "KRVITPSThread.h"
#include "KRVITPSUIServices.h"
#include "KRVITPSView.h"
#include "KRVITPSViewAxis.h"
#include "KRVITPSViewMapping.h"
#include "KRVITPSVisuElements.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVITTRS.h"
#include "KRVITTRSServices.h"
#include "KRVPSO.h"
#include "KRVPathElement.h"
#include "KRVRepPath.h"
#include "KRVSO.h"
#include "KRVSettingNotif.h"
#include "KRVSettingRepository.h"
#include "KRVTPSBubbleBarManager.h"
#include "KRVTPSCSONotification.h"
#include "KRVTPSHighlightLimitDlg.h"
#include "KRVTPSTooltipTimeOut.h"
#include "KRVViewer.h"
#include "KRVVisManager.h"
#include "KRVVizViewer.h"

// Null until the first GetCommandCSO call, and null again after RemoveCommandCSO. It carries the
// reference obtained from new, which RemoveCommandCSO gives back.
KRVTPSCommandCSO* KRVTPSCommandCSO::TheCommandCSO = nullptr;
// Keeps the limit panel from reappearing on further selections that stay too large. ProcessCSO
// sets it after showing the panel and clears it once the selection is back within
// KRVGetMaxSelectionMove().
bool KRVTPSCommandCSO::LimitWarningShown = false;
// Static because its address is handed to the limit dialog, which may go on using it after
// SendWarningPerfoPanel has returned. ProcessCSO reads it before it opens the panel.
bool KRVTPSCommandCSO::ShowLimitWarning = true;
// Read once during static initialisation, so changing the variable later in the session has no
// effect. When the variable is set, ProcessCSO leaves out the annotation, TTRS, geometry, sub-node
// and linked-light checks. The view, capture and associative checks do not depend on it.
const bool KRVTPSCommandCSO::FullDispatch = KRVGetEnv("KRV_XHL_LA") == nullptr;

namespace {

const char* const kSwitchRepository = "KRVDfuCheckHeaderWkb";
// The workbench name is appended to form the setting's full name, so each workbench has its own
// switch. ProcessCSO composes the name and OnOptionChanged recognises it by this prefix, so the
// two must keep using the same text.
const char* const kCheckCSOPrefix = "CheckCSO_";
const char* const kCheckSectioningPrefix = "CheckActiveViewSectioning_";
// Replaces the default limit when set. With a value of 25, a selection of 25 objects is still
// cross-highlighted and one of 26 is not. Light mode ignores it.
const char* const kLimitVariable = "ANNOTATIONS_CROSS_HIGHLIGHT_SEL_LIMIT";
// Its presence only keeps the warning panel from showing; the limit on the highlight still
// applies.
const char* const kNoLimitVariable = "ANNOTATIONS_CROSS_HIGHLIGHT_SEL_NOLIMIT";
const char* const kDumpCommand = "tpshso";
// Its presence enables the sectioning by the part's active view.
const char* const kSectioningHeader = "KRVDfcActiveViewSectioningHdr";
// No limit on the number of selected objects cross-highlighted.
constexpr double kNoLimit = -1.0;
// The geometric elements of a TTRS, every one of them.
constexpr int kEveryGeometricElement = 3;
// Relation kind of the TTRS that represent the TTRS of an annotation.
constexpr int kFromAnnotations = 1;
// Relation kind of the TTRS that represent the TTRS of a constructed geometry.
constexpr int kFromConstructedGeometry = 12;

// The object as the class T when it is a kind of T by its class descriptor; borrowed.
template <class T>
T* MetaCast(KRVBaseUnknown* object) {
  // The cast relies on the class descriptor instead of C++ run-time type information. A null
  // object gives null, and no reference is added, so callers must not release the result.
  return object && object->IsAKindOf(T::MetaObject().ClassName()) ? static_cast<T*>(object)
                                                                  : nullptr;
}

// Calls `f` with each item of a model list in order (null for an item that is null or cannot
// be obtained), releasing it afterwards; answers the number of items. Nothing for a null list.
template <class F>
unsigned int ForEachItem(KRVIUnknownList* list, F&& f) {
  // Null items are still passed on and counted, which lets a caller compare the number of items
  // with the number it handled, as AddTTRSGeometryToHSO does. The callback therefore has to cope
  // with a null item.
  unsigned int count = 0;
  if (!list || FAILED(list->Count(count))) return 0;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    // Nulled on failure so that the adoption below cannot take over a pointer the failed call left
    // behind. The adopted reference is dropped at the end of each turn, so a callback that keeps
    // an item must hold its own reference.
    if (FAILED(list->Item(i, &raw))) raw = nullptr;
    KRVBaseUnknown_var item = KRVBaseUnknown_var::Adopt(raw);
    f(item);
  }
  return count;
}

// The first TTRS of an annotation's TTRS list, only when the list holds one; a new reference.
KRVITTRS_var FirstTTRS(KRVITPS* tps) {
  KRVITPSList_var list;
  if (!tps || FAILED(tps->GetTTRSList(list.GetAddress())) || !list) return KRVITTRS_var();
  unsigned int count = 0;
  if (FAILED(list->Count(count)) || count == 0) return KRVITTRS_var();
  KRVBaseUnknown* item = nullptr;
  // Model lists are indexed from 0, whereas the selection sets and value lists used elsewhere in
  // this code are indexed from 1.
  if (FAILED(list->Item(0, &item))) return KRVITTRS_var();
  return KRVITTRS_var(KRVBaseUnknown_var::Adopt(item));
}

// Releases every path of a list of processed paths and empties it.
void ReleasePaths(KRVRawCollPV& paths) {
  // The collection stores untyped pointers and does no reference counting itself. The references
  // given back here were taken by the keep step of ProcessCSO. Emptying the collection afterwards
  // is what allows ProcessCSO to call this again when CheckLinkedLight has already returned the
  // paths.
  for (void* path : paths)
    if (path) static_cast<KRVPathElement*>(path)->Release();
  paths.RemoveAll();
}

// The annotation view that a view object of a set or a capture converts to (component 45),
// else the object itself.
KRVBaseUnknown_var ConvertView(KRVBaseUnknown* view) {
  // The input view comes back in three cases: the mapping component cannot be created, the mapping
  // fails, or it answers null. The result is thus null only for a null input, and callers need no
  // fallback of their own.
  KRVITPSViewMapping* raw = nullptr;
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSViewClippingOwnerComponent, &raw)) || !raw)
    return KRVBaseUnknown_var(view);
  KRVITPSViewMapping_var mapping = KRVITPSViewMapping_var::Adopt(raw);
  KRVBaseUnknown* mapped = nullptr;
  if (FAILED(mapping->MapView(view, &mapped))) mapped = nullptr;
  KRVBaseUnknown_var converted = KRVBaseUnknown_var::Adopt(mapped);
  return converted ? converted : KRVBaseUnknown_var(view);
}

KRVFrmWindow* CurrentWindow() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCurrentWindow() : nullptr;
}

bool StartsWith(const std::string& text, const char* prefix) {
  // Searching backwards from position 0 can match at index 0 only, so the rest of the text is not
  // scanned. For example "CheckCSO_Abc" with the prefix "CheckCSO_" gives 0, while "XCheckCSO_"
  // gives npos.
  return text.rfind(prefix, 0) == 0;
}

// The controller the module releases when it is unloaded.
struct UnloadRelease {
  // Runs with the destruction of the module's static objects. It does nothing when no controller
  // was created, since RemoveCommandCSO accepts a null pointer.
  ~UnloadRelease() { KRVTPSCommandCSO::RemoveCommandCSO(); }
};
const UnloadRelease g_UnloadRelease;

}  // namespace

const KRVMetaObject& KRVTPSCommandCSO::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCommandCSO", KRVBaseUnknown::MetaObject());
  return meta;
}

// --- Static entry points

KRVTPSCommandCSO* KRVTPSCommandCSO::GetCommandCSO() {
  if (!TheCommandCSO) {
    // The pointer is stored before InternalInit runs, so a nested call during the initialisation
    // finds this instance instead of creating a second one.
    TheCommandCSO = new KRVTPSCommandCSO;
    TheCommandCSO->InternalInit();
  }
  return TheCommandCSO;
}

// Creates the controller ahead of the first selection, so that its subscription to the switch
// settings is already in place.
void KRVTPSCommandCSO::Init() {
  GetCommandCSO();
}

// The controller is fetched before the editor is checked, so it exists and listens to the settings
// even when there is no current editor. The selection itself is then left unprocessed.
void KRVTPSCommandCSO::ProcessSelection() {
  KRVTPSCommandCSO* controller = GetCommandCSO();
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(pFrmEditor)) return;
  if (controller) controller->InternalProcessSelection(pFrmEditor->GetCSO());
}

HRESULT KRVTPSCommandCSO::ViewActivated() {
  KRVTPSCommandCSO* controller = GetCommandCSO();
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!controller || !pFrmEditor) return E_FAIL;
  return controller->InternalViewActivated(pFrmEditor->GetCSO());
}

// The static pointer is cleared before the release, so code reached from the destructor cannot
// pick up the dying object through it. A second call finds null and does nothing.
void KRVTPSCommandCSO::RemoveCommandCSO() {
  KRVTPSCommandCSO* controller = TheCommandCSO;
  TheCommandCSO = nullptr;
  if (controller) controller->Release();
}

// --- Construction and destruction

KRVTPSCommandCSO::KRVTPSCommandCSO()
    : _iSetRepCB(0),
      _pSetRep(nullptr),
      _pCSO(nullptr),
      _pHSO(nullptr),
      _pPSO(nullptr),
      _piTTRSServices(nullptr),
      _piLightTTRSServices(nullptr),
      _piLinkedLightServ(nullptr),
      _piUIServ(nullptr),
      _pShortHelp(nullptr),
      _iShortHelpCB(0),
      _pViewer(nullptr),
      _iViewerDestroyedCB(0),
      _pRepViewAxis(nullptr),
      _useLightPath(false),
      _pLimitDlg(nullptr),
      _pContext(nullptr),
      _lightMode(false),
      _balloonsActivated(false),
      _lightFullHighlight(false),
      _pDumpHeader(nullptr),
      _piTooltip(nullptr),
      _pTooltipTimeOut(nullptr),
      _pBubbleBar(nullptr) {
  // The repository is only looked up here. The subscription is made by InternalInit, once the
  // object is fully constructed and stored as the shared controller.
  _pSetRep = KRVSettingRepository::GetRepository(kSwitchRepository, 0, 1, nullptr);

  KRVIMBXPLMServices* plm = nullptr;
  // Without this component the three flags keep their initial false, which means standard mode
  // with neither balloons nor light full highlight. They are not read again in this code, so the
  // mode is fixed for the controller's lifetime.
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &plm)) && plm) {
    plm->IsLightMode(_lightMode);
    plm->AreBalloonsActivated(_balloonsActivated);
    plm->IsLightFullHighlight(_lightFullHighlight);
    plm->Release();
  }

  // The general services pointer follows the mode, so most methods can use it without testing the
  // mode. The light services are also held separately, because tooltips and the refinement branch
  // of ProcessCSO need them in standard mode too.
  KRVMBXInstantiateComponentBase(
      _lightMode ? KRVMBXLightTTRSServicesComponent : KRVMBXTTRSServicesComponent,
      &_piTTRSServices);
  KRVMBXInstantiateComponentBase(KRVMBXLightTTRSServicesComponent, &_piLightTTRSServices);
  KRVMBXInstantiateComponentBase(KRVMBXLinkedLightComponent, &_piLinkedLightServ);
  KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &_piUIServ);

  // The immersive tooltip display and the delay of light annotations' tooltips; the short help
  // is hooked on demand.
  if (!KRVDfuFacetServices::IsRefinementDevActive()) {
    // With refinement active both tooltip members stay null, so ShowURL has to test them before it
    // uses the delayed tooltip.
    KRVInstantiateComponent(KRVIHuxTooltipDisplay::ComponentName, &_piTooltip);
    _pTooltipTimeOut = new KRVTPSTooltipTimeOut;
  }
}

KRVTPSCommandCSO::~KRVTPSCommandCSO() {
  if (KRVGetEnv("TPSDumpHighlight") && _pDumpHeader) {
    // The header is kept as a plain pointer, so the weak reference is what tells whether it still
    // exists. Only when the lock succeeds may the header be asked to stop its command.
    KRVBaseUnknown_var command = _dumpCommand.Lock();
    if (command) {
      if (_pDumpHeader->IsAvailable()) _pDumpHeader->StopCommand();
    }
    _pDumpHeader = nullptr;
    _dumpCommand = KRVBaseUnknown_WR();
  }

  // Must come before the releases below: it needs both the selection and the highlight set to take
  // the additional elements out again.
  CleanAdditionalHSOElement();

  KRVDfuReleaseMember(_pCSO);
  KRVDfuReleaseMember(_pHSO);
  KRVDfuReleaseMember(_pPSO);
  KRVDfuReleaseMember(_piTTRSServices);
  KRVDfuReleaseMember(_piLightTTRSServices);
  KRVDfuReleaseMember(_piLinkedLightServ);
  KRVDfuReleaseMember(_piUIServ);

  // The viewer's callbacks carry this object as their client, so they have to be removed before
  // the object is gone.
  UnhookViewer();
  RemoveRepFromCurrentViewer(_pRepViewAxis);
  _pLimitDlg = nullptr;
  KRVDfuReleaseMember(_pContext);
  KRVDfuReleaseMember(_piTooltip);
  KRVDfuReleaseMember(_pTooltipTimeOut);
  if (_pBubbleBar) _pBubbleBar->Release();
  _pBubbleBar = nullptr;

  // The registered callback captures this object. Left in the repository, it would be called on a
  // destroyed controller at the next change of a setting.
  if (_pSetRep && _iSetRepCB != 0) _pSetRep->RemoveCallback(_iSetRepCB);
  _iSetRepCB = 0;
}

KRVTPSCommandCSO& KRVTPSCommandCSO::operator=(const KRVTPSCommandCSO& other) {
  if (this == &other) return *this;
  _iSetRepCB = other._iSetRepCB;
  _pSetRep = other._pSetRep;
  _pCSO = other._pCSO;
  _pHSO = other._pHSO;
  _pPSO = other._pPSO;
  _piTTRSServices = other._piTTRSServices;
  _piLightTTRSServices = other._piLightTTRSServices;
  _piLinkedLightServ = other._piLinkedLightServ;
  _piUIServ = other._piUIServ;
  _pShortHelp = other._pShortHelp;
  _iShortHelpCB = other._iShortHelpCB;
  _pViewer = other._pViewer;
  _iViewerDestroyedCB = other._iViewerDestroyedCB;
  _pRepViewAxis = other._pRepViewAxis;
  _axisViewer = other._axisViewer;
  _useLightPath = other._useLightPath;
  _pLimitDlg = other._pLimitDlg;
  _pContext = other._pContext;
  _lightMode = other._lightMode;
  _balloonsActivated = other._balloonsActivated;
  _lightFullHighlight = other._lightFullHighlight;
  _pDumpHeader = other._pDumpHeader;
  _dumpCommand = other._dumpCommand;
  _piTooltip = other._piTooltip;
  _pTooltipTimeOut = other._pTooltipTimeOut;
  _pBubbleBar = other._pBubbleBar;
  return *this;
}

void KRVTPSCommandCSO::InternalInit() {
  // A nonzero identifier means the subscription already exists, so calling this again does not
  // register a second callback.
  if (_iSetRepCB != 0) return;
  if (!KRVDfuCheckPointer(_pSetRep)) return;
  _iSetRepCB =
      _pSetRep->AddCallback(KRVSettingRepository::Repository_Modified(),
                            [this](const char* event, void* publisher,
                                   KRVNotification* notification, void* data, int identifier) {
                              OnOptionChanged(event, publisher, notification, data, identifier);
                            });
}

// --- The switch settings

void KRVTPSCommandCSO::OnOptionChanged(const char*, void*, KRVNotification* iNotif, void*, int) {
  // Decides from the name of the modified setting what has to be redone. A selection switch
  // reprocesses the selection and a sectioning switch reapplies the view. A notification without a
  // usable name reprocesses the selection, and a setting with another name is ignored.
  if (!KRVDfuCheckPointer(iNotif)) return;
  KRVSettingNotif* pSettingNotif = MetaCast<KRVSettingNotif>(iNotif);
  if (!KRVDfuCheckPointer(pSettingNotif)) return;

  // The text names the modified setting followed by a tab.
  const std::string& modified = pSettingNotif->GetModifiedSettings();
  std::string name;
  const std::string::size_type tab = modified.find('\t');
  // For "CheckCSO_Abc" followed by a tab, the tab is at index 12, the name is the first 12
  // characters and the size is 13, so nothing follows. A text with no tab, or with the tab in
  // front, leaves the name empty. The check of the remainder does not stop the processing.
  if (tab != std::string::npos && tab > 0) {
    name = modified.substr(0, tab);
    const bool nothingAfter = modified.size() == tab + 1;
    KRVDfuCheckBool(nothingAfter);
  }

  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(pFrmEditor)) return;
  if (StartsWith(name, kCheckCSOPrefix))
    InternalProcessSelection(pFrmEditor->GetCSO());
  else if (StartsWith(name, kCheckSectioningPrefix))
    InternalViewActivated(pFrmEditor->GetCSO());
  else if (name.empty())
    InternalProcessSelection(pFrmEditor->GetCSO());
}

// --- The viewer hook

void KRVTPSCommandCSO::AddShortHelpCD() {
  // A viewer hooked before is let go first: its subscriptions would never be removed.
  UnhookViewer();
  // Hooks the viewer of the current window. Without a layout, window or viewer the controller
  // stays unhooked, since the previous viewer has already been let go.
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KRVVizViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer) return;
  // The viewer being destroyed may still be the current window's: it is not hooked again.
  KRVViewer* owner = viewer->GetOwningViewer();
  if (!owner || owner->IsDestroyed()) return;
  _pViewer = viewer;

  // Short help may be unavailable, in which case its callback is not registered. The callback on
  // the viewer's destruction below is still needed, because the viewer pointer has to be dropped
  // either way.
  _pShortHelp = viewer->SetShortHelpState(2);
  if (_pShortHelp)
    _iShortHelpCB = viewer->GetPublisher().AddCallback(
        KRVRepShortHelp::SHORTHELP_PREACTIVATED, this,
        [](KRVBaseUnknown* client, const char* event, KRVNotification* notification, void* data,
           int identifier) {
          static_cast<KRVTPSCommandCSO*>(client)->ShowURL(event, nullptr, notification, data,
                                                          identifier);
        });
  _iViewerDestroyedCB = viewer->GetPublisher().AddCallback(
      KRVViewer::VIEWER_DESTROYED, this,
      [](KRVBaseUnknown* client, const char* event, KRVNotification* notification, void* data,
         int identifier) {
        static_cast<KRVTPSCommandCSO*>(client)->UpdateViewerCB(event, nullptr, notification, data,
                                                               identifier);
      });
}

// Called when the hooked viewer is being destroyed. The old viewer is let go first, then the
// current window's viewer is hooked. If that is still the dying one, AddShortHelpCD declines and
// nothing is hooked.
void KRVTPSCommandCSO::UpdateViewerCB(const char*, void*, KRVNotification*, void*, int) {
  UnhookViewer();
  AddShortHelpCD();
}

// An identifier of 0 stands for "not subscribed", so this can be called on a controller that is
// not hooked or is only partly hooked. The short help belongs to the hooked viewer's state and is
// forgotten together with it.
void KRVTPSCommandCSO::UnhookViewer() {
  if (_pViewer) {
    if (_iShortHelpCB != 0) _pViewer->GetPublisher().RemoveCallback(_iShortHelpCB);
    if (_iViewerDestroyedCB != 0) _pViewer->GetPublisher().RemoveCallback(_iViewerDestroyedCB);
  }
  _iShortHelpCB = 0;
  _iViewerDestroyedCB = 0;
  _pViewer = nullptr;
  _pShortHelp = nullptr;
}

// --- Short help and hyperlinks

void KRVTPSCommandCSO::ShowURL(const char*, void*, KRVNotification*, void*, int) {
  // Answers a short-help event for the preselected element. Light annotations get the delayed
  // immersive tooltip when it is available, and the others get a short-help text at once. The
  // event's arguments are not used; everything comes from the preselection set.
  const bool outsideRefinement = !KRVDfuFacetServices::IsRefinementDevActive();
  if (!KRVDfuCheckBool(outsideRefinement)) return;
  // A new rest of the pointer: the tooltip of the previous one is not shown.
  if (_pTooltipTimeOut) _pTooltipTimeOut->CancelTimeOut();

  // Before any selection was processed the controller keeps no preselection yet.
  if (!_pPSO)
    if (KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor(); pFrmEditor)
      RefreshSets(pFrmEditor->GetCSO());
  if (!KRVDfuCheckPointer(_pShortHelp)) return;
  if (!KRVDfuCheckPointer(_pPSO)) return;
  // The help describes a single object, so an empty or multiple preselection shows nothing. The
  // set is indexed from 1.
  if (_pPSO->GetSize() != 1) return;
  KRVPathElement_var path(_pPSO->GetElement(1));
  if (!KRVDfuCheckHandler(path)) return;

  KRVListValKRVBaseUnknown_var providers;
  bool light = false;
  // A tooltip provider on the preselected path itself is preferred. Only when there is none, and
  // the path is a graphic one, are the annotations linked to the picked geometry looked up.
  if (KRVBaseUnknown* provider = path->SearchObject(KRVI3DMTooltipItemProvider::Iid().Name())) {
    providers.Append(KRVBaseUnknown_var(provider));
    light = static_cast<bool>(KRVITPSLight_var(provider));
  } else if (KRVGraphicPathElement_var graphic(path.get()); graphic) {
    if (!LinkedTooltipProviders(path.get(), providers)) return;
    // These annotations come from the light TTRS services, so finding at least one is enough to
    // choose the light tooltip.
    light = providers.Size() > 0;
  } else {
    return;
  }
  if (providers.Size() == 0) return;

  if (light && _piTooltip && _pTooltipTimeOut) {
    auto provider =
        KRVVar<KRV3DMTooltipProvider>::Adopt(KRVDfcCreate<KRV3DMTooltipProvider>(providers));
    if (!provider || !provider->CheckTooltip()) return;
    KRVIHuxTooltip_var tooltip(provider.get());
    if (!KRVDfuCheckHandler(tooltip)) return;
    if (!_pViewer) return;
    // The timer is given its component, viewer, tooltip and preselection before it starts, so that
    // it is complete when the delay runs out. Each new short-help event cancels the pending one at
    // the top of this method.
    _pTooltipTimeOut->SetTooltipComponent(_piTooltip);
    _pTooltipTimeOut->SetViewer(_pViewer);
    _pTooltipTimeOut->SetTooltip(tooltip.get());
    _pTooltipTimeOut->SetPreselection(_pPSO);
    _pTooltipTimeOut->StartTimeOut();
    return;
  }

  KRVUnicodeString text;
  KRVDfuTooltipText::Append(providers, text);
  if (!text.IsNull()) _pShortHelp->ShowShortHelp(text);
}

// Answers false when a prerequisite is missing and true once the lookup was made, even if it found
// nothing. The caller must therefore still test the list for being empty.
bool KRVTPSCommandCSO::LinkedTooltipProviders(KRVPathElement* path,
                                              KRVListValKRVBaseUnknown_var& providers) {
  if (!KRVDfuCheckPointer(_piLightTTRSServices)) return false;
  KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(pFrmLayout)) return false;
  KRVFrmWindow* pFrmWindow = pFrmLayout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(pFrmWindow)) return false;
  KRVVar<KRV3DViewer> pViewer(pFrmWindow->GetViewer());
  if (!KRVDfuCheckHandler(pViewer)) return false;

  KRVITPSList_var linked;
  // The result code needs no test here: a failed lookup leaves the list null, and ForEachItem does
  // nothing for a null list.
  LinkedAnnotationsOfPick(_piLightTTRSServices, path->GetLeaf(), path, pViewer.get(), linked);
  ForEachItem(linked.get(), [&providers](const KRVBaseUnknown_var& item) {
    if (item && KRVI3DMTooltipItemProvider_var(item)) providers.Append(item);
  });
  return true;
}

// --- Selection processing

HRESULT KRVTPSCommandCSO::SetContext(KRVBaseUnknown* context) {
  // The context is the product occurrence in which linked annotations are searched. It may be null
  // when no occurrence was found, and the check of a single linked-light object then gives up.
  KRVDfuHoldMember(_pContext, context);
  return S_OK;
}

// The argument serves only to detect a change of selection set; the three sets themselves come
// from the current editor, so that they belong together. A matching set keeps what is held. A
// false answer means at least one set is missing and the selection must not be processed.
bool KRVTPSCommandCSO::RefreshSets(KRVCSO* cso) {
  if (cso == _pCSO && _pCSO) return true;
  KRVDfuReleaseMember(_pCSO);
  KRVDfuReleaseMember(_pHSO);
  KRVDfuReleaseMember(_pPSO);
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(pFrmEditor)) return false;
  KRVDfuHoldMember(_pCSO, pFrmEditor->GetCSO());
  KRVDfuHoldMember(_pHSO, pFrmEditor->GetHSO());
  KRVDfuHoldMember(_pPSO, pFrmEditor->GetPSO());
  return KRVDfuCheckPointer(_pCSO) && KRVDfuCheckPointer(_pHSO) && KRVDfuCheckPointer(_pPSO);
}

// The context is established before the sets and the dispatch, because the linked-light check run
// by ProcessCSO depends on it. It is recomputed on each call, so a context from an earlier active
// object does not linger.
void KRVTPSCommandCSO::InternalProcessSelection(KRVCSO* cso) {
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(pFrmEditor)) return;

  // The context: the first product occurrence of the UI-active path, else the first
  // occurrence found below the children of an immersive tree node.
  KRVPathElement_var uiActive = KRVPathElement_var::Adopt(pFrmEditor->GetUIActiveObject().Copy());
  KRVBaseUnknown_var occurrence;
  for (const KRVBaseUnknown_var& element : uiActive->Elements())
    if (KRVIPLMNavOccurrence_var found(element); found) {
      occurrence = KRVBaseUnknown_var(found.get());
      break;
    }
  if (!occurrence) {
    KRVBaseUnknown* node = uiActive->SearchObject(KRVIImmUITreeNode::Iid().Name());
    KRVINavigateObject_var navigate(node);
    KRVListValKRVBaseUnknown_var children;
    if (navigate) navigate->GetChildren(children);
    for (const KRVBaseUnknown_var& child : children) {
      // The search goes two levels below the tree node and looks only at the first grandchild of
      // each child, until one of them is an occurrence. These lists are indexed from 1, so entry 1
      // is the first.
      if (occurrence) break;
      KRVINavigateObject_var childNavigate(child);
      if (!childNavigate) continue;
      KRVListValKRVBaseUnknown_var grandChildren;
      childNavigate->GetChildren(grandChildren);
      if (grandChildren.Size() > 0)
        if (KRVIPLMNavOccurrence_var found(grandChildren[1]); found)
          occurrence = KRVBaseUnknown_var(found.get());
    }
  }
  SetContext(occurrence.get());

  if (!RefreshSets(cso)) return;
  ProcessCSO();
  DumpHighlight();
}

void KRVTPSCommandCSO::DumpHighlight() {
  // The dump is a diagnostic output and needs the three environment variables together. Without
  // them no command is started and no notification is sent.
  if (!KRVGetEnv("TPSDumpHighlight") || !KRVGetEnv("ADL_ODT_OUT") || !KRVGetEnv("OUTFILE")) return;
  if (!_pDumpHeader) {
    // The header found is kept, so that the dump command starts once.
    if (KRVCommandHeader* header = KRVCommandHeader::GetHeaderFromList(kDumpCommand, 0)) {
      _pDumpHeader = header;
      _dumpCommand = KRVBaseUnknown_WR(static_cast<KRVBaseUnknown*>(header));
      header->StartCommand();
    }
  }
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  if (!pFrmEditor) return;
  KRVCallbackManager* pCSOCtrl = pFrmEditor->GetCallbackManager();
  if (!KRVDfuCheckPointer(pCSOCtrl)) return;
  auto* notification = new KRVTPSCSONotification;
  pCSOCtrl->DispatchCallbacks(notification, pFrmEditor);
  // The deletion is put off to the end of the transaction, so that receivers which still refer to
  // the notification do not lose it as soon as the dispatch returns.
  KRVCleaner::DeleteOnTransactionEnd(notification);
}

void KRVTPSCommandCSO::UnselectBubbleBar() {
  if (!_pBubbleBar) return;
  // Hidden explicitly, because the release gives back this controller's reference and does not by
  // itself say that the bar disappears.
  _pBubbleBar->SetVisibility(0);
  _pBubbleBar->Release();
  _pBubbleBar = nullptr;
}

// Rebuilds the highlight from the selection. It clears what the last selection left, applies the
// workbench switch and the limit, then runs the checks on each element. In standard mode, elements
// that no check has claimed are searched together for linked light annotations at the end. A
// selection without a view falls back to the sectioning by the active view.
void KRVTPSCommandCSO::ProcessCSO() {
  if (!KRVDfuCheckPointer(_pCSO) || !KRVDfuCheckPointer(_pHSO) ||
      !KRVDfuCheckPointer(_piTTRSServices) || !KRVDfuCheckPointer(_piUIServ))
    return;

  const bool standardMode = !_lightMode;
  const bool lightFullMode = _lightMode && _lightFullHighlight;
  const bool balloonMode = _lightMode && _balloonsActivated;
  // Light mode without full highlight has no content mode. With balloons on, for example, the
  // bubble and view checks run, but the annotation, TTRS, geometry and capture checks do not.
  const bool contentMode = standardMode || lightFullMode;

  if (balloonMode) UnselectBubbleBar();
  // The axis and the clipping of the previous selection go first, even if nothing is selected now.
  // They come back through CheckView or CheckCapture, or through the active view at the end of
  // this method.
  RemoveRepViewAxis();
  if (KRVFrmWindow* window = CurrentWindow(); window && !window->IsAKindOf("KRV2DLWindow"))
    KRVDbrFilterAndClippingController::RemoveFilterAndClipping(window, -1);

  int count = _pCSO->GetSize();

  // The switch of the workbench: absent or 0, nothing is cross-highlighted there.
  if (standardMode && _pSetRep) {
    if (KRVFrmContext* context = KRVFrmContext::GetContext()) {
      const std::string name = std::string(kCheckCSOPrefix) + context->GetWorkbenchName().Std();
      int value = 0;
      if (_pSetRep->IsPresent(name.c_str(), "int")) _pSetRep->ReadSetting(name.c_str(), &value, 1);
      // Setting the count to 0 skips the highlight but not the rest of the method, so the
      // sectioning by the active view is still updated.
      if (value == 0) count = 0;
    }
  }

  // The limit; a value that reads as no finite number means no limit.
  double limit = static_cast<double>(KRVGetMaxSelectionMove());
  std::string text;
  if (SUCCEEDED(KRVGetEnvValue(kLimitVariable, text))) {
    double read = 0.0;
    // The text is read as a floating-point number: "1e2" gives 100, while "abc" and "inf" both
    // mean no limit. A value of -1 has the same effect, since it equals kNoLimit.
    limit = std::sscanf(text.c_str(), "%le", &read) == 1 && std::isfinite(read) ? read : kNoLimit;
  }
  // Light mode overrides both the default and the environment, so the limit never stops its
  // highlight and the panel is not shown for it.
  if (_lightMode) limit = kNoLimit;

  // The limit itself is still allowed: with a limit of 30, a selection of 30 is highlighted, and
  // one of 31 sets this flag and skips the whole dispatch. The flag can also be raised later by
  // the grouped search for linked light annotations.
  unsigned char exceeded = limit != kNoLimit && static_cast<double>(count) > limit;
  if (LimitWarningShown && count <= KRVGetMaxSelectionMove()) LimitWarningShown = false;
  unsigned char viewFound = 0;

  if (count > 0 && (limit == kNoLimit || static_cast<double>(count) <= limit)) {
    // Brings the highlight set back to the bare selection, so that additions made for the previous
    // selection do not pile up under the new ones.
    CleanAdditionalHSOElement();

    // The two managers are independent. One that cannot be created leaves its slot null and is
    // skipped for each element, while the other still contributes.
    KRVIMBXCrossHighlightMngt_var managers[2];
    {
      KRVIMBXCrossHighlightMngt* manager = nullptr;
      if (SUCCEEDED(KRVInstantiateComponent("KRVTPSMBXCrossHighlight", &manager)))
        managers[0] = KRVIMBXCrossHighlightMngt_var::Adopt(manager);
      manager = nullptr;
      if (SUCCEEDED(KRVInstantiateComponent("KRVTerMBXBiDiHighlight", &manager)))
        managers[1] = KRVIMBXCrossHighlightMngt_var::Adopt(manager);
    }
    KRVPathElement_var working;
    KRVDfuFacetServices::GetWorkingUIActivePath(KRVFrmEditor::GetCurrentEditor(),
                                                working.GetAddress());

    KRVRawCollPV processed;
    for (int i = count; i >= 1; --i) {
      // The walk goes from the last element down to 1, so "first" marks the highest index.
      // CheckBubble creates the bubble bar for that element and adds the later ones to it.
      const unsigned char first = i == count;
      KRVPathElement* element = MetaCast<KRVPathElement>(_pCSO->GetElement(i));
      if (!KRVDfuCheckPointer(element)) continue;
      // The checks work on a clone because FixLightPath may rewrite the path in place, and the
      // path held by the selection set must stay as it is.
      KRVPathElement_var sel = KRVPathElement_var::Adopt(element->Clone());
      if (!KRVDfuCheckHandler(sel)) continue;

      for (KRVIMBXCrossHighlightMngt_var& manager : managers) {
        if (!manager) continue;
        KRVListValKRVBaseUnknown_var objects;
        manager->GetObjectsToHighlight(sel.get(), working.get(), objects);
        for (int j = objects.Size(); j >= 1; --j) {
          KRVPathElement* toHighlight = MetaCast<KRVPathElement>(objects[j].get());
          if (!KRVDfuCheckPointer(toHighlight)) continue;
          _pHSO->AddElements(toHighlight);
        }
      }

      KRVBaseUnknown* leaf = sel->GetLeaf();
      // Keeps an element for the grouped search after the loop. The collection holds plain
      // pointers, so a reference is taken here and given back by ReleasePaths. An element claimed
      // by a check leaves the turn early and is not kept.
      auto keep = [&processed, &sel] {
        KRVPathElement* path = sel.get();
        path->AddRef();
        processed.Append(path);
      };
      if (!leaf) {
        keep();
        continue;
      }
      KRVBaseUnknown* obj = leaf->GetImpl();

      if (balloonMode) CheckBubble(obj, first, sel.get());
      if (contentMode && FullDispatch) {
        // A successful check claims the element and ends its turn, so the order of the checks
        // matters. An annotation is tried before a TTRS, and both before the view, geometry and
        // capture checks.
        if (SUCCEEDED(CheckTPS(obj, sel.get()))) continue;
        if (SUCCEEDED(CheckTTRS(obj, sel.get()))) continue;
      }
      // The result is ignored, so a selected view still goes through the later checks. The flag is
      // shared by the whole selection: the first view or associated view found decides the section
      // and the axis.
      if (contentMode || balloonMode) CheckView(sel.get(), viewFound);
      if (contentMode) {
        if (FullDispatch && SUCCEEDED(CheckCG(obj, sel.get()))) continue;
        if (SUCCEEDED(CheckCapture(sel.get(), viewFound))) continue;
        // This check and the next one add highlights without claiming the element, so a sub-node
        // or linked-light check may still follow for the same path.
        if (FullDispatch) CheckRepresentedTTRS(leaf, sel.get());
        CheckTR(obj, sel.get());
        if (FullDispatch && SUCCEEDED(CheckSubNode(obj, sel.get()))) continue;
      }
      if (FullDispatch) {
        if (lightFullMode) {
          if (SUCCEEDED(CheckLinkedLight(obj, sel.get()))) continue;
        } else if (standardMode && obj->IsAKindOf("KRVModelForSubElement") &&
                   KRVDfuFacetServices::IsRefinementDevActive() && _piLightTTRSServices) {
          // The single-object check works with the general services pointer, so the light services
          // are put in its place for this one call. The flag makes the paths built meanwhile start
          // from the product elements of the selection. Both must be put back before the turn
          // ends, or the following elements would be handled as light ones.
          KRVITTRSServices* standard = _piTTRSServices;
          _piTTRSServices = _piLightTTRSServices;
          _useLightPath = true;
          const HRESULT hr = CheckLinkedLight(obj, sel.get());
          _useLightPath = false;
          _piTTRSServices = standard;
          if (SUCCEEDED(hr)) continue;
        }
      }
      // Reached only by elements that no earlier check has claimed. It does not claim the element
      // either, so the path is also kept for the grouped search.
      if (contentMode && FullDispatch && obj) CheckGeometry(obj, sel.get());
      keep();
    }

    // Searches the remaining paths in one call, against the same limit. The flag may come back
    // set, in which case nothing is added from this search and the warning below can appear.
    if (standardMode && _piLinkedLightServ && FullDispatch)
      CheckLinkedLight(processed, limit, exceeded);
    ReleasePaths(processed);
    // Ends the additions of the whole dispatch once, after the last element, instead of after
    // every single addition.
    _pHSO->EndAddElements();
  }

  // The panel needs an exceeded limit, no earlier showing since the selection was last small
  // enough, and neither the user setting nor the environment variable against it.
  if (!KRVGetEnv(kNoLimitVariable) && exceeded && limit != kNoLimit && !LimitWarningShown &&
      ShowLimitWarning) {
    SendWarningPerfoPanel();
    LimitWarningShown = true;
  }

  // The clipping was removed at the top of this method. With no selected view to replace it, the
  // part's active view gets its section back if the workbench switch asks for it.
  if (!viewFound) InternalViewActivated(_pCSO);
}

void KRVTPSCommandCSO::CleanAdditionalHSOElement() {
  if (!_pCSO || !_pHSO) return;
  KRVFrmEditor* pFrmEditor = KRVFrmEditor::GetCurrentEditor();
  // After a change of editor the held sets are no longer those on display, so they are left
  // untouched.
  if (!pFrmEditor || pFrmEditor->GetCSO() != _pCSO) return;
  // Only the sizes are compared: equal sizes are taken to mean that nothing was added. Otherwise
  // the highlight set is emptied and refilled from the selection, since the additions are not
  // recorded individually.
  if (_pCSO->GetSize() != _pHSO->GetSize()) {
    _pHSO->Empty();
    for (const KRVBaseUnknown_var& element : _pCSO->Elements()) _pHSO->AddElements(element.get());
    _pHSO->EndAddElements();
  }
  RemoveRepViewAxis();
}

HRESULT KRVTPSCommandCSO::SendWarningPerfoPanel() {
  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  KRVDialog* parent = frame ? frame->GetMainWindow() : nullptr;
  // The dialog receives the address of the flag, so that it can switch off later warnings. The
  // parent may be null when there is no application frame.
  auto* dialog = new KRVTPSHighlightLimitDlg(parent, &ShowLimitWarning);
  _pLimitDlg = dialog;
  dialog->SetVisibility(true);
  return S_OK;
}

// --- The checks of selected objects other than annotations

HRESULT KRVTPSCommandCSO::CheckBubble(KRVBaseUnknown* obj, unsigned char first,
                                      KRVPathElement* path) {
  if (KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  if (!obj || !path) return E_FAIL;
  // Only an explicit "no" of the light annotation skips its bubble.
  if (KRVITPSLightObject_var lightObject(obj); lightObject)
    if (KRVITPSLight_var light(obj); light) {
      // Starts as true, so an annotation that cannot answer still gets its bubble.
      bool wanted = true;
      light->IsBubbleWanted(wanted);
      if (!wanted) return S_OK;
    }
  KRVITPSLightVIDAvailability_var availability(obj);
  if (!availability) return E_FAIL;
  if (first) {
    // The bar is given its own clone, because the dispatch goes on with the original path and may
    // rewrite it in CheckView.
    KRVPathElement_var clone = KRVPathElement_var::Adopt(path->Clone());
    CasLightTPSSelectionBubbleCreation(availability.get(), *clone);
  } else {
    CasLightTPSSelection(availability.get());
  }
  return S_OK;
}

// Success means the object is a TTRS, whatever the highlight achieved. ProcessCSO reads it as
// "claimed" and stops checking the element.
HRESULT KRVTPSCommandCSO::CheckTTRS(KRVBaseUnknown* obj, KRVPathElement* path) {
  KRVITTRS_var ttrs(obj);
  if (!ttrs) return E_FAIL;
  CasTTRS(ttrs.get(), path, _pHSO);
  return S_OK;
}

// Acts on the first selected view only; later ones return at once. S_FALSE tells an object that is
// not a view from a failure, although ProcessCSO ignores the difference.
HRESULT KRVTPSCommandCSO::CheckView(KRVPathElement* iSelPath, unsigned char& viewFound) {
  if (!KRVDfuCheckPointer(iSelPath)) return E_INVALIDARG;
  if (viewFound) return S_OK;
  if (!KRVITPSView_var(iSelPath->GetLeaf())) return S_FALSE;
  viewFound = 1;
  // In light mode a view may be selected as a path holding nothing but itself. The path is
  // completed first, because both the clipping and the axis below are built from it.
  if (_lightMode && iSelPath->GetSize() == 1) FixLightPath(iSelPath);
  ApplyCuttingPlane(iSelPath, nullptr);
  AddRepViewAxis(iSelPath);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CheckCG(KRVBaseUnknown* obj, KRVPathElement* path) {
  if (!path) return E_FAIL;
  // The geometry may sit anywhere on the path, not just at its leaf, so selecting a face or edge
  // below a geometry is recognised as well.
  KRVIMBXGeometry_var geometry(path->SearchObject(KRVIMBXGeometry::Iid().Name()));
  if (!geometry) return E_FAIL;
  CasCG(geometry.get(), path, _pHSO);
  CasThread(geometry.get(), path, _pHSO, obj);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CheckCapture(KRVPathElement* iSelPath, unsigned char& viewFound) {
  if (!KRVDfuCheckPointer(iSelPath)) return E_INVALIDARG;
  if (!KRVDfuCheckPointer(_pHSO)) return E_FAIL;
  // A section is already in place for this selection. The failure code lets the capture go on to
  // the remaining checks instead of claiming it.
  if (viewFound) return E_FAIL;
  if (!KRVIMBXCapture_var(iSelPath->GetLeaf())) return E_FAIL;
  if (_lightMode && iSelPath->GetSize() == 1) FixLightPath(iSelPath);
  KRVPathElement_var viewPath;
  GetAssociatedViewPath(iSelPath, viewPath.GetAddress());
  // A capture without an associated view is still claimed, but leaves the flag at 0, so the active
  // view may be used afterwards. With one, the axis is drawn for the view while the clipping is
  // created from the capture's own path.
  if (viewPath) {
    viewFound = 1;
    _pHSO->AddElements(viewPath.get());
    AddRepViewAxis(viewPath.get());
    ApplyCuttingPlane(iSelPath, nullptr);
  }
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CheckRepresentedTTRS(KRVBaseUnknown* leaf, KRVPathElement* path) {
  if (!_piTTRSServices) return E_FAIL;
  KRVITPSList_var represented;
  // Asks the services which TTRS the selected leaf represents, and highlights the content behind
  // them. Items that are not TTRS are passed over.
  if (FAILED(_piTTRSServices->GetRepresentedTTRS(leaf, 0, represented.GetAddress(), 0, 0)))
    return E_FAIL;
  ForEachItem(represented.get(), [&](const KRVBaseUnknown_var& item) {
    if (KRVITTRS_var ttrs(item); ttrs) AddTTRSRepresentedTTRSToHSO(ttrs.get(), path, _pHSO);
  });
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CheckTR(KRVBaseUnknown*, KRVPathElement* path) {
  KRVIMBXAssociativeHighlight* raw = nullptr;
  // This is the component that also serves as the second manager in ProcessCSO, here asked through
  // its associative interface for the objects tied to the path. A null element makes the result a
  // failure, but the others are still added.
  if (FAILED(KRVInstantiateComponent("KRVTerMBXBiDiHighlight", &raw)) || !raw) return E_FAIL;
  KRVIMBXAssociativeHighlight_var associative = KRVIMBXAssociativeHighlight_var::Adopt(raw);
  KRVSO* rawSet = nullptr;
  if (FAILED(associative->GetAssociatedObjects(path, &rawSet)) || !rawSet) return E_FAIL;
  KRVVar<KRVSO> associated = KRVVar<KRVSO>::Adopt(rawSet);
  if (!_pHSO) return E_FAIL;
  bool all = true;
  for (const KRVBaseUnknown_var& element : associated->Elements()) {
    if (element)
      _pHSO->AddElements(element.get());
    else
      all = false;
  }
  return all ? S_OK : E_FAIL;
}

HRESULT KRVTPSCommandCSO::CheckSubNode(KRVBaseUnknown* obj, KRVPathElement* path) {
  KRVITPSSubNode_var node(obj);
  if (!node) return E_FAIL;
  CasSubNode(node.get(), path, _pHSO);
  return S_OK;
}

// Looks up the light annotations linked to one picked object. Success means the services answered,
// even with an empty list, and ProcessCSO then regards the element as claimed. The 3D viewer is
// required because the pick is translated into representation identifiers.
HRESULT KRVTPSCommandCSO::CheckLinkedLight(KRVBaseUnknown* obj, KRVPathElement* path) {
  if (!obj || !path || !_pContext || !_piTTRSServices || !_pHSO) return E_FAIL;
  KRVFrmWindow* window = CurrentWindow();
  KRV3DViewer_var viewer(window ? window->GetViewer() : nullptr);
  if (!viewer) return E_FAIL;
  KRVITPSList_var linked;
  if (FAILED(LinkedAnnotationsOfPick(_piTTRSServices, obj, path, viewer.get(), linked)))
    return E_FAIL;
  BuildPathElementAndAddToHSOATPSList(linked.get(), path, _pHSO, 1);
  return S_OK;
}

// Translates the picked path into the identifiers of its representations and asks the services for
// the annotations linked to that place. If the translation fails, the identifiers stay null and
// the question is asked for the object as a whole. The identifier list belongs to this method and
// is deleted after the call.
HRESULT KRVTPSCommandCSO::LinkedAnnotationsOfPick(KRVITTRSServices* services,
                                                  KRVBaseUnknown* object, KRVPathElement* path,
                                                  KRV3DViewer* viewer,
                                                  KRVVar<KRVITPSList>& linked) {
  KRVRepPath repPath;
  KRVRawCollint* ids = nullptr;
  if (SUCCEEDED(GenerateRepPath(path, &viewer->GetMain3DViewpoint(), repPath)))
    GenerateIdList(repPath, &ids);
  KRVITPSList* raw = nullptr;
  const HRESULT hr = services->GetLinkedAnnotations(object, &raw, _pContext, ids);
  delete ids;
  // Whatever the services answered is released; a failure gives no list.
  linked = KRVITPSList_var::Adopt(raw);
  if (FAILED(hr)) linked = nullptr;
  return hr;
}

HRESULT KRVTPSCommandCSO::CheckLinkedLight(KRVRawCollPV& paths, double limit,
                                           unsigned char& exceeded) {
  if (!_piLinkedLightServ || !_pHSO) return E_FAIL;
  KRVRawCollPV annotations, ttrs;
  const HRESULT hr =
      _piLinkedLightServ->SearchLinkedWithinLimit(paths, limit, annotations, ttrs, exceeded);
  // The two result collections run parallel to the paths: entry i of each belongs to path i. If a
  // size differs, the pairing cannot be relied on and nothing is highlighted. With 3 paths, 3
  // annotation lists and 2 TTRS lists, the loop below still visits 3 entries and releases all 5
  // lists.
  const bool usable = SUCCEEDED(hr) && !exceeded && annotations.Size() == paths.Size() &&
                      ttrs.Size() == paths.Size();
  // Path by path: its annotations, then what its light TTRS represent. Every list answered is
  // released, used or not.
  for (int i = 1; i <= annotations.Size() || i <= ttrs.Size(); ++i) {
    auto* path = usable ? static_cast<KRVPathElement*>(paths[i]) : nullptr;
    if (i <= annotations.Size()) {
      auto* list = static_cast<KRVITPSList*>(annotations[i]);
      if (path) BuildPathElementAndAddToHSOATPSList(list, path, _pHSO, 1);
      if (list) list->Release();
    }
    if (i <= ttrs.Size()) {
      auto* list = static_cast<KRVITPSList*>(ttrs[i]);
      if (path)
        ForEachItem(list, [&](const KRVBaseUnknown_var& item) {
          if (KRVITTRS_var one(item); one) AddTTRSRepresentedTTRSToHSO(one.get(), path, _pHSO);
        });
      if (list) list->Release();
    }
  }
  // Found nothing usable: the paths are given back at once, once each.
  if (!usable) ReleasePaths(paths);
  return FAILED(hr) ? E_FAIL : S_OK;
}

HRESULT KRVTPSCommandCSO::CheckGeometry(KRVBaseUnknown* obj, KRVPathElement* path) {
  return CasGeometrie(obj, path, _pHSO);
}

// --- Geometry, sub-node and light-annotation highlight

HRESULT KRVTPSCommandCSO::CasCG(KRVIMBXGeometry* geometry, KRVPathElement* path, KRVHSO* hso) {
  // Gathers from three sources: annotations attached to the path, the geometry's first TTRS with
  // the TTRS representing it, and annotations linked to the feature on the path. A source that
  // fails does not stop the next one, so success only says that the services were there.
  if (!geometry || !path || !hso || !_piTTRSServices || !_piLinkedLightServ) return E_FAIL;
  KRVITPSList_var annotations;
  if (SUCCEEDED(_piLinkedLightServ->GetPathAnnotations(path, 0, annotations.GetAddress())))
    BuildPathElementAndAddToHSOATPSList(annotations.get(), path, hso, 1);

  KRVITPSList_var ttrsList;
  if (SUCCEEDED(geometry->GetTTRSList(ttrsList.GetAddress())) && ttrsList) {
    unsigned int count = 0;
    KRVBaseUnknown* first = nullptr;
    // Just the first TTRS of the geometry is followed. The count is tested beforehand, so an empty
    // list is not asked for an item.
    if (SUCCEEDED(ttrsList->Count(count)) && count > 0 && SUCCEEDED(ttrsList->Item(0, &first))) {
      KRVITTRS_var ttrs(KRVBaseUnknown_var::Adopt(first));
      if (ttrs) {
        CasTTRS(ttrs.get(), path, hso);
        CasRepresentingTTRS(ttrs.get(), path, hso, kFromConstructedGeometry);
        BuildPathElementTTRSLightAndAddToHSO(ttrs.get(), path, hso);
      }
    }
  }

  KRVIMBXGeometry_var feature;
  if (SUCCEEDED(GetCGFeatFromGeom(path, feature.GetAddress())) && feature) {
    KRVITPSList_var linked;
    if (SUCCEEDED(_piTTRSServices->GetLinkedAnnotations(feature.get(), linked.GetAddress(), nullptr,
                                                        nullptr)))
      BuildPathElementAndAddToHSOATPSList(linked.get(), path, hso, 1);
  }
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CasThread(KRVIMBXGeometry* geometry, KRVPathElement* path, KRVHSO* hso,
                                    KRVBaseUnknown* obj) {
  if (!geometry || !path || !hso || !_piTTRSServices) return E_FAIL;
  // Limits the method to geometry that is also a thread. ProcessCSO calls it for other geometry
  // too, through CheckCG, and the failure returned here is ignored there.
  if (!KRVITPSThread_var(geometry->GetImpl())) return E_FAIL;
  KRVITPSList_var represented;
  if (FAILED(_piTTRSServices->GetRepresentedTTRS(obj, 0, represented.GetAddress(), 0, 0)))
    represented = KRVITPSList_var();
  KRVITPSList_var ttrsList;
  if (FAILED(geometry->GetTTRSList(ttrsList.GetAddress())) || !ttrsList) return E_FAIL;
  unsigned int count = 0;
  KRVBaseUnknown* raw = nullptr;
  if (FAILED(ttrsList->Count(count)) || count == 0 || FAILED(ttrsList->Item(0, &raw)))
    return E_FAIL;
  KRVITTRS_var first(KRVBaseUnknown_var::Adopt(raw));
  if (!first) return E_FAIL;

  bool matched = false;
  ForEachItem(represented.get(), [&](const KRVBaseUnknown_var& item) {
    // Implementations are compared, not interface pointers, because two interfaces of one object
    // may have different addresses.
    if (item && item->GetImpl() == first->GetImpl()) matched = true;
  });
  if (matched) {
    BuildPathElementAndAddToHSO(first.get(), path, hso);
    AddTTRSGeometryToHSO(first.get(), path, hso);
  }
  // Done with or without a match: the light representation does not depend on the selected object
  // representing the geometry's first TTRS.
  BuildPathElementTTRSLightAndAddToHSO(first.get(), path, hso);
  return matched ? S_OK : E_FAIL;
}

HRESULT KRVTPSCommandCSO::CasSubNode(KRVITPSSubNode* node, KRVPathElement* path, KRVHSO* hso) {
  if (!node) return E_FAIL;
  KRVITPSList_var components;
  if (SUCCEEDED(node->GetComponents(components.GetAddress())))
    ForEachItem(components.get(), [&](const KRVBaseUnknown_var& item) {
      if (KRVITPSComponent_var component(item); component)
        BuildPathElementAndAddToHSO(item.get(), path, hso);
    });
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CasGeometrie(KRVBaseUnknown* obj, KRVPathElement* path, KRVHSO* hso) {
  if (!obj || !path || !hso || !_piTTRSServices) return E_FAIL;
  // Light mode has no assembly proxies to look for, so this counts as success with nothing added.
  if (_lightMode || !_piLinkedLightServ) return S_OK;
  KRVIMBXMCXServices* rawMCX = nullptr;
  if (FAILED(CreateKRVIMBXMCXServices(&rawMCX)) || !rawMCX) return S_OK;
  KRVIMBXMCXServices_var mcx = KRVIMBXMCXServices_var::Adopt(rawMCX);
  // The assembly proxy of the selected geometry, below the selection.
  auto addProxy = [&] {
    KRVBaseUnknown_var proxy;
    // A strict comparison with S_OK: another success code is not taken as a proxy having been
    // found.
    if (mcx->GetProxy(obj, proxy.GetAddress()) == S_OK && proxy)
      BuildPathElementAndAddToHSO(proxy.get(), path, hso);
  };

  if (KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor()) {
    KRVPathElement_var uiActive = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());
    KRVITPSViewAxis* rawAxis = nullptr;
    KRVBaseUnknown_var root;
    if (SUCCEEDED(KRVTPSInstantiateComponentBase(KRVTPSViewAxisComponent, &rawAxis)) && rawAxis) {
      KRVITPSViewAxis_var services = KRVITPSViewAxis_var::Adopt(rawAxis);
      services->GetRootSpecObject(root.GetAddress());
    }
    // When the root cannot be obtained, both conversions give null and the loop over the imports
    // is skipped. The proxy of the selected geometry is still added at the end.
    KRVISpecObject_var spec(root);
    KRVIDescendants_var descendants(root);
    int count = 0;
    if (spec && descendants && SUCCEEDED(descendants->GetNumberOfChildren(count))) {
      for (int i = 1; i <= count; ++i) {
        KRVBaseUnknown_var child;
        if (FAILED(descendants->GetChildAt(i, child.GetAddress())) || !child) continue;
        unsigned char selected = 0;
        if (FAILED(ImportIsSelected(obj, KRVISpecObject_var(child), &selected)) || !selected)
          continue;
        addProxy();
        KRVITPSList_var objects;
        if (SUCCEEDED(_piLinkedLightServ->GetImportObjects(child.get(), objects.GetAddress(), 0)))
          ForEachItem(objects.get(), [&](const KRVBaseUnknown_var& object) {
            // Objects of a selected import are placed below the UI-active path, not below the
            // selection, because they are reached from the root object and not from the picked
            // geometry.
            BuildPathElementAndAddToHSO(object.get(), uiActive.get(), hso);
          });
      }
    }
  }
  addProxy();
  return S_OK;
}

HRESULT KRVTPSCommandCSO::GetCGFeatFromGeom(KRVPathElement* path, KRVIMBXGeometry** geometry) {
  if (!path || !geometry) return E_FAIL;
  *geometry = nullptr;
  // The first element of the path that offers the geometry interface is taken. The caller receives
  // a reference of its own and must release it, which the callers' smart pointers do.
  for (const KRVBaseUnknown_var& element : path->Elements())
    if (element && SUCCEEDED(KRVQuery(element.get(), geometry)) && *geometry) return S_OK;
  return E_FAIL;
}

HRESULT KRVTPSCommandCSO::ImportIsSelected(KRVBaseUnknown* obj, KRVISpecObject_var import,
                                           unsigned char* selected) {
  if (!obj || !import || !selected) return E_FAIL;
  *selected = 0;
  if (_lightMode) return E_FAIL;
  KRVIMBXMCXServices* raw = nullptr;
  if (FAILED(CreateKRVIMBXMCXServices(&raw)) || !raw) return E_FAIL;
  KRVIMBXMCXServices_var mcx = KRVIMBXMCXServices_var::Adopt(raw);
  bool answer = false;
  const HRESULT hr = mcx->IsImportSelected(obj, import.get(), answer);
  *selected = answer ? 1 : 0;
  return hr;
}

HRESULT KRVTPSCommandCSO::CasLightTPSSelectionBubbleCreation(
    KRVITPSLightVIDAvailability* availability, KRVPathElement& path) {
  if (KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  // The bar of an earlier annotation is given back before the pointer is overwritten. Later
  // annotations of the same selection join the new bar through CasLightTPSSelection.
  if (_pBubbleBar) _pBubbleBar->Release();
  _pBubbleBar = new KRVTPSBubbleBarManager(availability, &path);
  if (!_pBubbleBar) return E_FAIL;
  _pBubbleBar->SetVisibility(1);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CasLightTPSSelection(KRVITPSLightVIDAvailability* availability) {
  KRVITPSLight_var light(availability);
  // Needs the bar made for the first element of the walk; without one the annotation is not shown
  // and the failure is returned.
  if (!_pBubbleBar || !light) return E_FAIL;
  _pBubbleBar->AddLightAnnotation(light.get());
  return S_OK;
}

HRESULT KRVTPSCommandCSO::FixLightPath(KRVPathElement* ioPath) {
  if (!KRVDfuCheckPointer(ioPath)) return E_FAIL;
  KRVBaseUnknown* iObj = ioPath->GetLeaf();
  if (!KRVDfuCheckPointer(iObj)) return E_FAIL;
  KRVITPSView_var qiView(iObj);
  KRVIMBXCapture_var qiCapture(iObj);
  // Serves only views and captures, the two kinds whose set can be asked for. These checks, and
  // the ones that follow, come before the path is overwritten, so a failure leaves the caller's
  // path unchanged.
  if (!KRVDfuCheckBool(qiView || qiCapture)) return E_FAIL;

  KRVITPSSet_var srTPSSet;
  if (qiView)
    qiView->GetSet(srTPSSet.GetAddress());
  else
    qiCapture->GetSet(srTPSSet.GetAddress());
  if (!KRVDfuCheckHandler(srTPSSet)) return E_FAIL;
  KRVIMBXSet_var srSet(srTPSSet);
  if (!KRVDfuCheckHandler(srSet)) return E_FAIL;
  KRVBaseUnknown_var srRepInst;
  srSet->GetRepresentation(srRepInst.GetAddress());
  if (!KRVDfuCheckHandler(srRepInst)) return E_FAIL;
  const bool instanceKind = srRepInst->GetImpl()->IsAKindOf("ZephBSMInstance");
  if (!KRVDfuCheckBool(instanceKind)) return E_FAIL;

  KRVIBuildPath_var qiBuildPath(iObj);
  if (!KRVDfuCheckHandler(qiBuildPath)) return E_FAIL;
  KRVPathElement_var srPath;
  qiBuildPath->BuildPath(nullptr, srPath.GetAddress());
  if (!KRVDfuCheckHandler(srPath)) return E_FAIL;
  KRVIImmObjectNavigate_var srObjNav(srRepInst);
  if (!KRVDfuCheckHandler(srObjNav)) return E_FAIL;

  *ioPath = *srPath;
  // Rebuilds the path upwards from the set's representation. If the representation instance R has
  // the parent P and P has the parent G, the fathers are added in the order R, P, G, and the path
  // then starts with G, P, R. The climb ends at the first object without a parent or without
  // navigation.
  ioPath->AddFatherElement(srRepInst.get());
  while (srObjNav) {
    KRVBaseUnknown_var parent;
    if (srObjNav->GetParent(parent.GetAddress()) != S_OK || !parent) break;
    ioPath->AddFatherElement(parent.get());
    srObjNav = KRVIImmObjectNavigate_var(parent);
  }
  return S_OK;
}

// --- View activation and sectioning

HRESULT KRVTPSCommandCSO::InternalViewActivated(KRVCSO* cso) {
  // Sections the window by the part's active view. Without the command header the function does
  // not exist in this session, and doing nothing counts as success.
  if (!KRVCommandHeader::GetHeaderFromList(kSectioningHeader, 0)) return S_OK;
  if (!RefreshSets(cso)) return E_FAIL;
  KRVFrmContext* pFrmCtx = KRVFrmContext::GetContext();
  if (!KRVDfuCheckPointer(_pSetRep) || !KRVDfuCheckPointer(pFrmCtx)) return E_FAIL;

  const std::string name = std::string(kCheckSectioningPrefix) + pFrmCtx->GetWorkbenchName().Std();
  int value = 0;
  if (_pSetRep->IsPresent(name.c_str(), "int")) _pSetRep->ReadSetting(name.c_str(), &value, 1);
  // A switch that is absent or 0 also removes a section applied earlier, so turning the setting
  // off takes effect at once through OnOptionChanged.
  if (value == 0) {
    RemoveCuttingPlane(nullptr);
    return S_OK;
  }

  // A selected view or capture is sectioned by the dispatch.
  for (int i = _pCSO->GetSize(); i >= 1; --i) {
    KRVPathElement* element = MetaCast<KRVPathElement>(_pCSO->GetElement(i));
    if (!KRVDfuCheckPointer(element)) continue;
    KRVPathElement_var viewPath;
    // Used here purely as a test. The path answered is not applied, but it is held by a smart
    // pointer because it comes with a reference.
    GetAssociatedViewPath(element, viewPath.GetAddress());
    if (viewPath) return S_OK;
  }

  KRVPathElement_var srWorkingUIActivePath;
  KRVDfuFacetServices::GetWorkingUIActivePath(KRVFrmEditor::GetCurrentEditor(),
                                              srWorkingUIActivePath.GetAddress());
  if (!KRVDfuCheckHandler(srWorkingUIActivePath)) return E_FAIL;
  KRVPathElement_var partPath =
      KRVPathElement_var::Adopt(srWorkingUIActivePath->GetSubPath(KRVIPrtPart::Iid().Name()));
  if (!partPath) return E_FAIL;
  KRVITPSSetManager_var srTPSMng(partPath->GetLeaf());
  if (!KRVDfuCheckHandler(srTPSMng)) return E_FAIL;
  KRVITPSList_var srSets;
  srTPSMng->ListSets(srSets.GetAddress(), 1, 0, 0, 0);
  if (!KRVDfuCheckHandler(srSets)) return E_FAIL;

  KRVBaseUnknown_var activeView;
  unsigned int count = 0;
  srSets->Count(count);
  // Stops at the first set with an active view. Light sets are skipped, and a set that fails to
  // answer has its result cleared so that the search goes on with the next one.
  for (unsigned int i = 0; i < count && !activeView; ++i) {
    KRVBaseUnknown* raw = nullptr;
    if (FAILED(srSets->Item(i, &raw))) raw = nullptr;
    KRVBaseUnknown_var srSet = KRVBaseUnknown_var::Adopt(raw);
    if (!KRVDfuCheckHandler(srSet)) continue;
    KRVIMBXSet_var qiSet(srSet);
    if (!KRVDfuCheckHandler(qiSet)) continue;
    if (KRVITPSLightSet_var(srSet)) continue;
    if (FAILED(qiSet->GetActiveView(activeView.GetAddress()))) activeView = KRVBaseUnknown_var();
  }
  // A part without an active view is an ordinary case: the method succeeds and leaves the clipping
  // as it stands.
  if (!activeView) return S_OK;

  KRVBaseUnknown_var view = ConvertView(activeView.get());
  KRVIBuildPath_var qiBuildPath(view);
  if (!KRVDfuCheckHandler(qiBuildPath)) return E_FAIL;
  KRVPathElement_var viewPath;
  // The view's path is built below the part, so that the clipping is placed in the context of the
  // active part. A path that could not be built stays null and is refused by ApplyCuttingPlane.
  qiBuildPath->BuildPath(partPath.get(), viewPath.GetAddress());
  ApplyCuttingPlane(viewPath.get(), nullptr);
  return S_OK;
}

// Callers must test the path answered, not the result code. A view gives S_OK with the input path
// itself, a capture with a view gives S_FALSE with a new path, and other leaves or a capture
// without a view give S_OK with null. In the first two cases the caller owns a reference.
HRESULT KRVTPSCommandCSO::GetAssociatedViewPath(KRVPathElement* iInputPath,
                                                KRVPathElement** oAssociatedViewPath) {
  if (!KRVDfuCheckPointer(oAssociatedViewPath)) return E_INVALIDARG;
  *oAssociatedViewPath = nullptr;
  if (!KRVDfuCheckPointer(iInputPath)) return E_INVALIDARG;
  // The path down to the annotation set is required for a view too, so an object outside a set is
  // refused before its kind is looked at. For a capture, the view's path is later built below this
  // set.
  KRVPathElement_var setPath =
      KRVPathElement_var::Adopt(iInputPath->GetSubPath(KRVIMBXSet::Iid().Name()));
  if (!setPath) return E_INVALIDARG;

  KRVBaseUnknown* leaf = iInputPath->GetLeaf();
  if (KRVITPSView_var(leaf)) {
    iInputPath->AddRef();
    *oAssociatedViewPath = iInputPath;
    return S_OK;
  }
  KRVIMBXCapture_var capture(leaf);
  bool associated = false;
  if (!capture || FAILED(capture->HasAssociatedView(associated)) || !associated) return S_OK;
  KRVBaseUnknown_var srView;
  capture->GetAssociatedView(srView.GetAddress());
  if (!KRVDfuCheckHandler(srView)) return E_INVALIDARG;
  KRVBaseUnknown_var view = ConvertView(srView.get());
  KRVIBuildPath_var qiBuildPath(view);
  if (!KRVDfuCheckHandler(qiBuildPath)) return E_INVALIDARG;
  qiBuildPath->BuildPath(setPath.get(), oAssociatedViewPath);
  return S_FALSE;
}

// A null window means the current one, and only then is the window's kind checked. The clipping is
// created by the leaf of the path, so the leaf has to be an object that offers a clipping factory.
HRESULT KRVTPSCommandCSO::ApplyCuttingPlane(KRVPathElement* iPath, KRVFrmWindow* window) {
  if (!KRVDfuCheckPointer(iPath)) return E_FAIL;
  if (!window) {
    KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout();
    if (!KRVDfuCheckPointer(pFrmLayout)) return E_FAIL;
    window = pFrmLayout->GetCurrentWindow();
    if (!window || window->IsAKindOf("KRV2DLWindow")) return E_FAIL;
  }
  KRVIDriClippingFactory_var qiClippingFact(iPath->GetLeaf());
  if (!KRVDfuCheckHandler(qiClippingFact)) return E_FAIL;
  KRVIDriClipping_var srClipping;
  qiClippingFact->CreateClipping(iPath, 0, srClipping.GetAddress());
  if (!KRVDfuCheckHandler(srClipping)) return E_FAIL;
  return KRVDbrFilterAndClippingController::ApplyFilterAndClipping(
      nullptr, srClipping.get(), window, KRVDbrWidgetManagerInfoFilterAndCutting());
}

HRESULT KRVTPSCommandCSO::RemoveCuttingPlane(KRVFrmWindow* window) {
  if (!window) {
    KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
    // With no layout there is no window that could be clipped, which counts as success. A layout
    // without a suitable window is a failure.
    if (!layout) return S_OK;
    window = layout->GetCurrentWindow();
    if (!window || window->IsAKindOf("KRV2DLWindow")) return E_FAIL;
  }
  return KRVDbrFilterAndClippingController::RemoveFilterAndClipping(window, -1);
}

HRESULT KRVTPSCommandCSO::AddRepViewAxis(KRVPathElement* iPathSel) {
  // At most one axis is shown at a time, so the previous one is removed even if the new one cannot
  // be made.
  RemoveRepFromCurrentViewer(_pRepViewAxis);
  if (!KRVDfuCheckPointer(iPathSel)) return E_FAIL;
  KRVITPSView_var qiView(iPathSel->GetLeaf());
  if (!KRVDfuCheckHandler(qiView)) return E_FAIL;
  KRVITPSViewAxis* raw = nullptr;
  // The axis is an addition to the display. When the component that draws it is missing, the view
  // is handled normally without one.
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSViewAxisComponent, &raw)) || !raw) return S_OK;
  KRVITPSViewAxis_var axis = KRVITPSViewAxis_var::Adopt(raw);
  _pRepViewAxis = KRV3DBagRep::CreateRep();
  if (!KRVDfuCheckPointer(_pRepViewAxis)) return E_FAIL;
  axis->BuildViewAxis(qiView.get(), _pRepViewAxis, 0, 1, 1, 1, iPathSel);
  _pRepViewAxis->SetDisplayProperty(1);
  AddRepToCurrentViewer(_pRepViewAxis);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::RemoveRepViewAxis() {
  return RemoveRepFromCurrentViewer(_pRepViewAxis);
}

HRESULT KRVTPSCommandCSO::AddRepToCurrentViewer(KRV3DBagRep* rep) {
  KRVFrmWindow* window = CurrentWindow();
  KRVVizViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!rep || !viewer) return E_FAIL;
  viewer->AddRep(rep);
  viewer->Draw();
  // Remembered so that the axis is taken out of this viewer even when another one is current.
  _axisViewer = viewer;
  return S_OK;
}

// The pointer is passed by reference so that the member becomes null together with the
// destruction. A call without an axis answers E_FAIL, which the callers here ignore, so it can be
// used freely for clearing up.
HRESULT KRVTPSCommandCSO::RemoveRepFromCurrentViewer(KRV3DBagRep*& rep) {
  if (!rep) return E_FAIL;
  // Taken out of the viewer it was added to, which may no longer be the current one.
  KRVVar<KRVVizViewer> viewer = _axisViewer.Lock();
  _axisViewer = nullptr;
  if (viewer) {
    viewer->RemoveRep(rep);
    viewer->Draw();
  }
  rep->Destroy();
  rep = nullptr;
  return S_OK;
}

// --- The annotation check

HRESULT KRVTPSCommandCSO::CheckTPS(KRVBaseUnknown* obj, KRVPathElement* path) {
  if (!obj || !path || !_pHSO) return E_FAIL;
  KRVITPS_var tps(obj);
  // The failure means "not an annotation" and sends the element on to the next check. From here on
  // the element counts as claimed, whatever the highlight achieved.
  if (!tps) return E_FAIL;
  CasTPSpecification(tps.get(), path, _pHSO);
  if (KRVIMBXMCXProxy_var proxy(obj); proxy) CasAssemblyMBX(proxy.get(), path, _pHSO);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CasAssemblyMBX(KRVIMBXMCXProxy* proxy, KRVPathElement* path,
                                         KRVHSO* hso) {
  if (!_piTTRSServices || !proxy) return E_FAIL;
  bool applicable = false;
  if (FAILED(proxy->IsApplicable(path, hso, applicable)) || !applicable) return S_OK;
  KRVBaseUnknown_var target, occurrence;
  if (FAILED(proxy->GetTarget(target.GetAddress(), occurrence.GetAddress()))) return S_OK;
  // The occurrence is preferred when the proxy names one, since it places the target within the
  // assembly; otherwise the target itself is used.
  BuildPathElementAndAddToHSO(occurrence ? occurrence.get() : target.get(), path, hso);
  return S_OK;
}

// --- Path building

HRESULT KRVTPSCommandCSO::BuildPathElementAndAddToHSO(KRVBaseUnknown* object, KRVPathElement* path,
                                                      KRVHSO* hso) {
  // The common route into the highlight set. The object builds its own path below the given one,
  // the UI services turn that into the path of its representation, and this is what gets added. A
  // null object is simply a failure, so callers may pass list items without testing them.
  if (!object || !path || !hso || !_piUIServ) return E_FAIL;
  KRVIBuildPath_var builder(object);
  if (!builder) return E_FAIL;
  KRVPathElement_var built;
  if (FAILED(builder->BuildPath(path, built.GetAddress())) || !built) return E_FAIL;

  if ((_lightMode && _lightFullHighlight) || _useLightPath) {
    // Re-rooted on the product elements above the visualization model of the selection.
    std::vector<KRVBaseUnknown*> prefix;
    for (const KRVBaseUnknown_var& element : path->Elements()) {
      KRVBaseUnknown* impl = element ? element->GetImpl() : nullptr;
      // Stops at the visualization model, so that just the elements above it are copied. For a
      // selection A, B, cgr, face the prefix is A, B. Walking it backwards adds B and then A as
      // fathers, and the built path begins with A, B.
      if (impl && (impl->IsAKindOf("KRVVisRepresentationModel") || impl->IsAKindOf("cgr"))) break;
      prefix.push_back(element.get());
    }
    for (auto it = prefix.rbegin(); it != prefix.rend(); ++it) built->AddFatherElement(*it);
  }

  KRVPathElement_var representation;
  bool highlightable = false;
  HRESULT hr =
      _piUIServ->GetRepresentationPath(built.get(), representation.GetAddress(), highlightable);
  if (SUCCEEDED(hr)) hr = _piUIServ->AddRepresentationPathToHSO(representation.get(), hso, 1, 0);
  return hr;
}

HRESULT KRVTPSCommandCSO::BuildPathElementAndAddToHSOATPSList(KRVITPSList* list,
                                                              KRVPathElement* path, KRVHSO* hso,
                                                              int withTTRS) {
  // Adds each annotation with its visualization elements and, when withTTRS is nonzero, the TTRS
  // it rests on. An item that fails does not stop the others; it turns the final result into a
  // failure. An empty list is a failure as well, and the outcome of the TTRS does not count.
  if (!list || !path || !hso) return E_FAIL;
  unsigned int count = 0;
  if (FAILED(list->Count(count)) || count == 0) return E_FAIL;
  bool all = true;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    if (FAILED(list->Item(i, &raw)) || !raw) {
      all = false;
      continue;
    }
    KRVBaseUnknown_var item = KRVBaseUnknown_var::Adopt(raw);
    AddHSODimVisu(item.get(), path, hso);
    if (FAILED(BuildPathElementAndAddToHSO(item.get(), path, hso))) all = false;
    if (withTTRS != 0)
      if (KRVITPS_var annotation(item); annotation) {
        KRVITPSList_var ttrs;
        if (SUCCEEDED(annotation->GetTTRSList(ttrs.GetAddress())))
          ForEachItem(ttrs.get(), [&](const KRVBaseUnknown_var& one) {
            BuildPathElementAndAddToHSO(one.get(), path, hso);
          });
      }
  }
  return all ? S_OK : E_FAIL;
}

HRESULT KRVTPSCommandCSO::ConcatPath(KRVPathElement* context, KRVPathElement*& path) const {
  if (!context || !path) return E_FAIL;
  path->InitToTopElement();
  path->NextChildElement();
  // The context's elements above its annotation set, nearest first, each as a new father.
  bool aboveSet = false;
  context->InitToLeafElement();
  while (KRVBaseUnknown* element = context->NextFatherElement()) {
    if (aboveSet) {
      path->AddFatherElement(element);
      continue;
    }
    if (KRVITPSSet_var set(element); set) aboveSet = true;
  }
  return S_OK;
}

// --- Annotation highlight

HRESULT KRVTPSCommandCSO::CasTPSpecification(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso) {
  // Works through the numbered steps below, each of which looks for one facet of the annotation
  // and skips itself when that is absent. Failures inside a step are not reported, so success
  // means that the arguments were valid and the steps were run.
  if (!KRVDfuCheckPointer(tps) || !KRVDfuCheckPointer(path) || !KRVDfuCheckPointer(hso))
    return E_UNEXPECTED;

  // Facets asked in several steps.
  KRVITPSDimVisu_var dimVisu(tps);
  KRVITPSTargetOwner_var targetOwner(tps);
  KRVITPSReferenceFrame_var referenceFrame(tps);
  KRVISpecAttrAccess_var access(tps);

  // 1. What the annotation names to highlight instead of its TTRS.
  int kind = -1;
  if (KRVITPSHighlightContent_var content(tps); content) {
    // The kind stays at -1 when it is not named or cannot be read. The value 1 makes the named
    // content take the place of the TTRS in step 2; with another value step 2 runs.
    if (FAILED(content->GetHighlightContentKind(kind))) kind = -1;
    if (kind == 1) {
      KRVSO_var set = KRVSO_var::Adopt(new KRVSO);
      content->FillHighlightContent(set.get());
      for (int i = 1; i <= set->GetSize(); ++i) {
        KRVPathElement* contentPath = MetaCast<KRVPathElement>(set->GetElement(i));
        if (!KRVDfuCheckPointer(contentPath)) continue;
        // The paths named by the annotation are completed with the product elements of the
        // selection before they are added, so that they designate the same occurrence.
        ConcatPath(path, contentPath);
        hso->AddElements(contentPath);
      }
      set->Empty();
    }
  }

  // 2. The TTRS the annotation rests on; an annotation on a restricted area uses its first.
  if (kind != 1) {
    KRVITPSList_var list;
    unsigned int count = 0;
    if (FAILED(tps->GetTTRSList(list.GetAddress())) || !list || FAILED(list->Count(count)))
      count = 0;
    if (KRVITPSRestrictedArea_var area(tps); area) {
      const bool twoTTRS = count == 2;
      KRVDfuCheckBool(twoTTRS);
      // A restricted area is expected to come with two TTRS, and only the first is highlighted
      // here. The check reports a different count but does not stop the processing.
      if (count > 1) count = 1;
    }
    for (unsigned int i = 0; i < count; ++i) {
      KRVBaseUnknown* raw = nullptr;
      if (FAILED(list->Item(i, &raw))) raw = nullptr;
      KRVITTRS_var ttrs(KRVBaseUnknown_var::Adopt(raw));
      if (!KRVDfuCheckHandler(ttrs)) continue;
      BuildPathElementAndAddToHSO(ttrs.get(), path, hso);
      AddTTRSContent(ttrs.get(), path, hso, true);

      // The annotation a dimension visualization stands for, else the annotation itself.
      bool representing = targetOwner || referenceFrame;
      // For a dimension visualization the annotation behind it decides, not the visualization
      // itself. If that annotation cannot be obtained, the test made on the original annotation
      // stands.
      if (dimVisu) {
        KRVBaseUnknown_var standsFor;
        if (SUCCEEDED(dimVisu->GetAnnotation(standsFor.GetAddress())) && standsFor)
          representing = KRVITPSTargetOwner_var(standsFor) || KRVITPSReferenceFrame_var(standsFor);
      }
      if (representing) CasRepresentingTTRS(ttrs.get(), path, hso, kFromAnnotations);
    }
  }

  // 3, 4. The features of its tree; whether it has a representation of its own.
  AddAllFeatureInTreeToHSO(tps, path, hso);
  const bool nonDisplayed = static_cast<bool>(KRVITPSNonDisplayed_var(tps));

  // 5. Datum targets, else the datums and the TTRS of a reference frame.
  if (targetOwner) {
    KRVITPSList_var targets;
    if (SUCCEEDED(targetOwner->GetTargets(targets.GetAddress())))
      ForEachItem(targets.get(), [&](const KRVBaseUnknown_var& item) {
        if (!KRVITPSDatumTarget_var(item)) return;
        if (KRVITTRS_var ttrs = FirstTTRS(tps); ttrs) {
          BuildPathElementAndAddToHSO(ttrs.get(), path, hso);
          AddTTRSContent(ttrs.get(), path, hso, false);
        }
      });
  } else if (!nonDisplayed) {
    if (KRVITPSReferenceFrame_var& frame = referenceFrame; frame) {
      KRVITPSList_var datums;
      if (SUCCEEDED(frame->GetComposingAnnotations(datums.GetAddress())))
        BuildPathElementAndAddToHSOATPSList(datums.get(), path, hso, 1);
      KRVITTRS_var ttrs;
      if (SUCCEEDED(frame->GetFrameTTRS(ttrs.GetAddress())) && ttrs) {
        BuildPathElementAndAddToHSO(ttrs.get(), path, hso);
        AddTTRSContent(ttrs.get(), path, hso, true);
      }
    }
  }

  // 6. A datum target: its own TTRS and its sibling targets.
  if (KRVITPSDatumTarget_var target(tps); target) {
    KRVITTRS_var ttrs;
    if (SUCCEEDED(target->GetTargetTTRS(ttrs.GetAddress())) && ttrs) {
      BuildPathElementAndAddToHSO(ttrs.get(), path, hso);
      AddTTRSContent(ttrs.get(), path, hso, true);
    }
    KRVITPSTargetOwner_var targetOwner;
    KRVITPSList_var siblings;
    if (SUCCEEDED(target->GetTargetOwner(targetOwner.GetAddress())) && targetOwner &&
        SUCCEEDED(targetOwner->GetTargets(siblings.GetAddress())))
      ForEachItem(siblings.get(), [&](const KRVBaseUnknown_var& sibling) {
        if (!KRVDfuCheckHandler(sibling)) return;
        // The selected target is left out, because it is already part of the selection and only
        // its siblings have to be added.
        if (!sibling->IsEqual(tps)) BuildPathElementAndAddToHSO(sibling.get(), path, hso);
      });
  }

  // 7. A linked annotation and the annotations related to it.
  if (KRVITPSLinkedSpec_var linked(tps); linked) {
    KRVITPS_var other;
    if (SUCCEEDED(linked->GetLinkedAnnotation(other.GetAddress())) && other) {
      // An annotation without a display of its own is not added, but the annotations related to it
      // still are.
      if (!KRVITPSNonDisplayed_var(other)) BuildPathElementAndAddToHSO(other.get(), path, hso);
      if (KRVITPSRelatedList2_var related(other); related) {
        KRVITPSList_var list;
        if (SUCCEEDED(related->GetRelatedList2(list.GetAddress())))
          BuildPathElementAndAddToHSOATPSList(list.get(), path, hso, 1);
      }
    }
  }

  // 8, 9. Related annotations.
  if (KRVITPSRelatedList_var related(tps); related) {
    KRVITPSList_var list;
    if (SUCCEEDED(related->GetRelatedList(list.GetAddress())))
      BuildPathElementAndAddToHSOATPSList(list.get(), path, hso, 1);
  }
  if (KRVITPSRelatedList2_var related(tps); related) {
    KRVITPSList_var list;
    if (SUCCEEDED(related->GetRelatedList2(list.GetAddress())))
      BuildPathElementAndAddToHSOATPSList(list.get(), path, hso, 1);
  }

  // 10. Its associated text.
  AddHSOTextVisu(tps, path, hso);

  // 11. A geometric tolerance's zone elements, else the tolerance a dimension carries.
  if (KRVITPSGeometricTolerance_var(tps)) {
    AddHSODimVisu(tps, path, hso);
    AddPlaneDirection(tps, path, hso);
    AddNonUniform(tps, path, hso);
    AddOrientLineElem(tps, path, hso);
  } else {
    if (dimVisu && access) {
      KRVListValKRVBaseUnknown_var* values = nullptr;
      if (SUCCEEDED(access->ListAttrValues(KRVITPSGeometricTolerance::Iid(), &values)) && values) {
        // Only the first tolerance found among the dimension's attributes is followed. The list is
        // allocated by the call and has to be deleted here, whether or not it holds a usable
        // value.
        if (values->Size() > 0 && (*values)[1])
          if (KRVITPS_var tolerance((*values)[1]); tolerance) {
            if (KRVITTRS_var ttrs = FirstTTRS(tolerance.get()); ttrs)
              AddTTRSContent(ttrs.get(), path, hso, false);
            AddHSODimVisu(tolerance.get(), path, hso);
            BuildPathElementAndAddToHSO(tolerance.get(), path, hso);
          }
        delete values;
      }
    }
    AddHSOTextVisuPointingTPS(tps, path, hso);
  }

  // 12. The dimensions of a projected tolerance zone; "Dimension2" only with a "Dimension1".
  if (access && KRVITPSProjectedToleranceZone_var(tps)) {
    for (const char* name : {"Dimension1", "Dimension2"}) {
      KRVBaseUnknown_var key;
      // A missing key ends the loop, so "Dimension2" is not looked up when "Dimension1" does not
      // exist. A key that exists but holds no object does not end it.
      if (access->GetAttrKey(name, key.GetAddress()) != S_OK || !key) break;
      KRVBaseUnknown_var held;
      if (access->TestAttrValue(key.get()) == 1 &&
          access->GetAttrObject(key.get(), held.GetAddress()) == S_OK && held)
        BuildPathElementAndAddToHSO(held.get(), path, hso);
    }
  }

  // 13. The objects of a special text.
  bool specialTextDone = false;
  if (KRVITPSSpecialText_var special(tps); special) {
    bool linkedObjects = false;
    KRVITPSList_var objects;
    if (SUCCEEDED(special->HasLinkedObjects(linkedObjects)) && linkedObjects &&
        SUCCEEDED(special->GetLinkedObjects(objects.GetAddress())) && objects) {
      ForEachItem(objects.get(), [&](const KRVBaseUnknown_var& object) {
        BuildPathElementAndAddToHSO(object.get(), path, hso);
      });
      // Marked as done as soon as the annotation gave a list of linked objects, even an empty one.
      // The fallback below is meant for annotations that name no such objects themselves.
      specialTextDone = true;
    }
  }
  if (!specialTextDone) {
    // The fallback depends on the kind of annotation. One that is not light is searched through
    // its attributes, and the first value is used; a light one is answered by the light text
    // services.
    if (!KRVITPSLight_var(tps)) {
      if (access) {
        KRVListValKRVBaseUnknown_var* values = nullptr;
        if (SUCCEEDED(access->ListAttrValues(KRVITPSSpecialText::Iid(), &values)) && values) {
          if (values->Size() > 0) BuildPathElementAndAddToHSO((*values)[1].get(), path, hso);
          delete values;
        }
      }
    } else {
      KRVIMBXLightTexts* texts = nullptr;
      if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXLightTextsComponent, &texts)) && texts) {
        KRVIMBXLightTexts_var services = KRVIMBXLightTexts_var::Adopt(texts);
        KRVITPSList_var objects;
        if (SUCCEEDED(services->GetSpecialTextObjects(tps, objects.GetAddress())))
          ForEachItem(objects.get(), [&](const KRVBaseUnknown_var& object) {
            BuildPathElementAndAddToHSO(object.get(), path, hso);
          });
      }
    }
  }

  // 14. The TTRS of a user-defined dimension.
  if (KRVITPSDimUserDefined_var dimension(tps); dimension) {
    KRVITTRS_var ttrs;
    if (SUCCEEDED(dimension->GetUserDefinedTTRS(ttrs.GetAddress())) && ttrs)
      AddTTRSGeometryToHSO(ttrs.get(), path, hso);
  }
  return S_OK;
}

// Gathers what lies behind a TTRS: its geometry, constructed elements, restricted areas and the
// TTRS it represents. The flag adds the light representation, which callers leave out by passing
// false. The parts are independent, and their results are not reported.
void KRVTPSCommandCSO::AddTTRSContent(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso,
                                      bool light) {
  AddTTRSGeometryToHSO(ttrs, path, hso);
  AddTTRSConstructedRGEToHSO(ttrs, path, hso);
  AddRestrictedAreaToHSO(ttrs, path, hso);
  AddTTRSRepresentedTTRSToHSO(ttrs, path, hso);
  if (light) BuildPathElementTTRSLightAndAddToHSO(ttrs, path, hso);
}

HRESULT KRVTPSCommandCSO::AddAllFeatureInTreeToHSO(KRVITPS* tps, KRVPathElement*, KRVHSO* hso) {
  KRVITPSVisuUpdate_var visu(tps);
  if (!visu || !hso) return E_FAIL;
  KRVRawCollPV* features = nullptr;
  if (FAILED(visu->GetTreeFeatures(&features)) || !features) return E_FAIL;
  const bool several = features->Size() > 1;
  for (void* entry : *features) {
    auto* feature = static_cast<KRVBaseUnknown*>(entry);
    if (!feature) continue;
    // A tree with a single feature adds nothing; from two on, those not yet in the set are added
    // directly, without building a path. The entries arrive with a reference, which is given back
    // below for features that were not added too.
    if (several && !hso->IsMember(feature)) hso->AddElements(feature);
    feature->Release();
  }
  delete features;
  return E_FAIL;
}

HRESULT KRVTPSCommandCSO::AddHSODimVisu(KRVBaseUnknown* object, KRVPathElement* path, KRVHSO* hso) {
  KRVITPSVisuElements_var visu(object);
  // Having no visualization elements is normal, so it counts as success. This lets callers apply
  // the method to list items without knowing their kind.
  if (!visu) return S_OK;
  KRVITPSList_var elements;
  if (SUCCEEDED(visu->GetVisuElements(elements.GetAddress())))
    ForEachItem(elements.get(), [&](const KRVBaseUnknown_var& element) {
      BuildPathElementAndAddToHSO(element.get(), path, hso);
    });
  return S_OK;
}

HRESULT KRVTPSCommandCSO::AddHSOTextVisu(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso) {
  if (!tps) return E_INVALIDARG;
  if (KRVITPSAssociatedTextVisu_var associated(tps); associated) {
    KRVBaseUnknown_var text;
    KRVUnicodeString content;
    // The text is highlighted only if it is an annotation itself; its content is requested because
    // the call delivers both, but it is not used.
    if (SUCCEEDED(associated->GetAssociatedText(text.GetAddress(), content)) && KRVITPS_var(text))
      BuildPathElementAndAddToHSO(text.get(), path, hso);
  }
  return S_OK;
}

HRESULT KRVTPSCommandCSO::AddHSOTextVisuPointingTPS(KRVITPS* tps, KRVPathElement* path,
                                                    KRVHSO* hso) {
  if (!tps) return E_INVALIDARG;
  if (KRVITPSTextVisu_var text(tps); text) {
    KRVITPS_var pointed;
    if (SUCCEEDED(text->GetPointedAnnotation(pointed.GetAddress())) && pointed)
      BuildPathElementAndAddToHSO(pointed.get(), path, hso);
  }
  return S_OK;
}

// Reads an attribute by name and answers the object it holds as a TTRS, or null when the key, the
// value or the interface is missing. The result carries a reference, which the callers adopt. The
// flag chooses which of the two value tests must pass.
KRVITTRS* KRVTPSCommandCSO::AttributeTTRS(KRVITPS* tps, const char* name, bool setTest) const {
  KRVISpecAttrAccess_var access(tps);
  if (!access) return nullptr;
  KRVBaseUnknown_var key;
  if (access->GetAttrKey(name, key.GetAddress()) != S_OK || !key) return nullptr;
  const int test = setTest ? access->TestAttrValueSet(key.get()) : access->TestAttrValue(key.get());
  if (test == 0) return nullptr;
  KRVBaseUnknown_var held;
  if (access->GetAttrObject(key.get(), held.GetAddress()) != S_OK || !held) return nullptr;
  KRVITTRS* ttrs = nullptr;
  return SUCCEEDED(KRVQuery(held.get(), &ttrs)) ? ttrs : nullptr;
}

HRESULT KRVTPSCommandCSO::AddPlaneDirection(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso) {
  KRVITTRS_var ttrs = KRVITTRS_var::Adopt(AttributeTTRS(tps, "PerpendicularDirection", false));
  if (ttrs) AddTTRSGeometryToHSO(ttrs.get(), path, hso);
  return E_FAIL;
}

HRESULT KRVTPSCommandCSO::AddNonUniform(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso) {
  if (!tps || !path) return E_INVALIDARG;
  KRVIMBXServices* raw = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &raw)) || !raw) return E_FAIL;
  KRVIMBXServices_var services = KRVIMBXServices_var::Adopt(raw);
  bool nonUniform = false;
  int zoneKind = -1;
  // Goes on only for an annotation reported as non-uniform with zone kind 0. Both boundaries are
  // then tried, one being absent does not prevent the other, and the result is that of the last
  // one found.
  if (FAILED(services->GetZoneBoundaries(tps, nonUniform, zoneKind)) || !nonUniform ||
      zoneKind != 0)
    return E_FAIL;
  HRESULT result = E_FAIL;
  for (const char* name : {"NonUniformMMBoundry", "NonUniformLMBoundry"})
    if (KRVITTRS_var ttrs = KRVITTRS_var::Adopt(AttributeTTRS(tps, name, false)); ttrs)
      result = AddTTRSGeometryToHSO(ttrs.get(), path, hso);
  return result;
}

HRESULT KRVTPSCommandCSO::AddOrientLineElem(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso) {
  if (!tps || !path) return E_INVALIDARG;
  KRVIMBXServices* raw = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &raw)) || !raw) return E_FAIL;
  KRVIMBXServices_var services = KRVIMBXServices_var::Adopt(raw);
  bool orientation = false;
  int zoneKind = -1;
  if (FAILED(services->GetZoneBoundaries(tps, orientation, zoneKind)) || !orientation)
    return E_FAIL;
  // Unlike the other attributes, this one is checked with the "value set" test. The zone kind is
  // not looked at here, only the flag.
  KRVITTRS_var ttrs = KRVITTRS_var::Adopt(AttributeTTRS(tps, "CtrlRefElem", true));
  return ttrs ? AddTTRSGeometryToHSO(ttrs.get(), path, hso) : E_FAIL;
}

HRESULT KRVTPSCommandCSO::GenerateRepPath(KRVPathElement* path, KRV3DViewpoint* viewpoint,
                                          KRVRepPath& repPath) {
  KRVVisManager* manager = KRVVisManager::GetVisManager();
  if (!path || !viewpoint || !manager) return E_FAIL;
  return manager->GenerateRepPathFromPathElement(*path, viewpoint, repPath, 0, 1, 0);
}

// Appends the identifier of each representation along the path, in order. A list is created when
// the caller passes a null one, and then belongs to the caller on success. A null representation
// ends the method with a failure, and a list supplied by the caller keeps what was appended up to
// that point.
HRESULT KRVTPSCommandCSO::GenerateIdList(KRVRepPath& repPath, KRVRawCollint** list) {
  if (!list) return E_FAIL;
  const bool created = *list == nullptr;
  if (created) *list = new KRVRawCollint;
  for (int i = 0; i < repPath.Size(); ++i) {
    KRVRep* rep = repPath[i];
    if (!rep) {
      // Only a list made here is ours to delete; a list given stays the caller's.
      if (created) {
        delete *list;
        *list = nullptr;
      }
      return E_FAIL;
    }
    (*list)->Append(rep->GetIdentifier());
  }
  return S_OK;
}

// --- TTRS highlight

HRESULT KRVTPSCommandCSO::CasTTRS(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso) {
  // Goes from a TTRS outwards to the annotations applied to it, then adds its constructed elements
  // and geometry. It is used for a selected TTRS and again for the TTRS that represent another
  // one.
  if (!ttrs || !path || !hso || !_piTTRSServices) return E_FAIL;
  KRVITPSList_var annotations;
  if (SUCCEEDED(_piTTRSServices->GetAppliedAnnotations(ttrs, annotations.GetAddress())))
    BuildPathElementAndAddToHSOATPSList(annotations.get(), path, hso, 1);
  AddTTRSConstructedRGEToHSO(ttrs, path, hso);
  AddTTRSGeometryToHSO(ttrs, path, hso);
  return S_OK;
}

HRESULT KRVTPSCommandCSO::CasRepresentingTTRS(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso,
                                              int kind) {
  // Follows the relation in the opposite direction to AddTTRSRepresentedTTRSToHSO: it finds the
  // TTRS that stand for the given one and highlights each as if it had been selected. The kind
  // chooses the relation, with the values named at the top.
  if (!KRVDfuCheckPointer(_piTTRSServices)) return E_UNEXPECTED;
  KRVITPSList_var representing;
  if (SUCCEEDED(_piTTRSServices->GetRepresentingTTRS(ttrs, kind, representing.GetAddress(), 1)))
    ForEachItem(representing.get(), [&](const KRVBaseUnknown_var& item) {
      if (KRVITTRS_var one(item); one) CasTTRS(one.get(), path, hso);
    });
  return S_OK;
}

HRESULT KRVTPSCommandCSO::AddTTRSGeometryToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso) {
  // Each outside call starts with an empty list of TTRS under expansion; the recursion hands the
  // same list down.
  std::vector<KRVBaseUnknown*> expanding;
  return AddTTRSGeometryToHSO(ttrs, path, hso, expanding);
}

HRESULT KRVTPSCommandCSO::AddTTRSGeometryToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso,
                                               std::vector<KRVBaseUnknown*>& expanding) {
  if (!ttrs || !path || !hso || !_piTTRSServices) return E_FAIL;
  KRVBaseUnknown* self = ttrs->GetImpl();
  // Breaks cycles. If TTRS A rests on a feature whose first TTRS is B, and B leads back to A, the
  // second visit to A finds it in the list and returns success without adding anything.
  // Implementations are compared so that different interfaces of one TTRS count as the same.
  if (std::find(expanding.begin(), expanding.end(), self) != expanding.end()) return S_OK;
  expanding.push_back(self);
  KRVITPSList_var elements;
  if (FAILED(_piTTRSServices->GetGeometricElements(ttrs, kEveryGeometricElement,
                                                   elements.GetAddress())))
    return E_FAIL;
  unsigned int added = 0;
  const unsigned int count = ForEachItem(elements.get(), [&](const KRVBaseUnknown_var& element) {
    if (SUCCEEDED(BuildPathElementAndAddToHSO(element.get(), path, hso))) ++added;
    KRVIRGE_var rge(element);
    // An element without this interface has no support feature to follow. For the others, the
    // feature's assembly proxy, the geometry of its first TTRS and the feature itself are
    // highlighted as well.
    if (!rge) return;
    KRVBaseUnknown_var feature;
    if (FAILED(rge->GetSupportFeature(feature)) || !feature) return;
    if (!_lightMode) {
      KRVIMBXMCXServices* mcx = nullptr;
      if (SUCCEEDED(CreateKRVIMBXMCXServices(&mcx)) && mcx) {
        KRVIMBXMCXServices_var services = KRVIMBXMCXServices_var::Adopt(mcx);
        KRVBaseUnknown_var proxy;
        if (services->GetProxy(feature.get(), proxy.GetAddress()) == S_OK && proxy)
          BuildPathElementAndAddToHSO(proxy.get(), path, hso);
      }
    }
    if (KRVIMBXGeometry_var geometry(feature); geometry) {
      KRVITPSList_var supportTTRS;
      if (SUCCEEDED(geometry->GetTTRSList(supportTTRS.GetAddress())) && supportTTRS) {
        unsigned int count = 0;
        KRVBaseUnknown* first = nullptr;
        if (SUCCEEDED(supportTTRS->Count(count)) && count > 0 &&
            SUCCEEDED(supportTTRS->Item(0, &first))) {
          KRVITTRS_var next(KRVBaseUnknown_var::Adopt(first));
          // Continues with the TTRS behind the support feature, so a chain of derived geometry is
          // followed down to its origin. The outcome does not affect the result of this level.
          if (next) AddTTRSGeometryToHSO(next.get(), path, hso, expanding);
        }
      }
    }
    KRVIMBXServices* raw = nullptr;
    if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &raw)) && raw) {
      KRVIMBXServices_var services = KRVIMBXServices_var::Adopt(raw);
      services->HighlightFeature(feature.get(), hso, 1, 0);
    }
  });
  expanding.pop_back();
  // Compares the elements added directly with those listed: 2 added out of 3 is a failure, and an
  // empty list, 0 of 0, is a success. Null items count as listed, so they also lead to a failure.
  return added == count ? S_OK : E_FAIL;
}

HRESULT KRVTPSCommandCSO::AddTTRSConstructedRGEToHSO(KRVITTRS* ttrs, KRVPathElement* path,
                                                     KRVHSO* hso) {
  KRVIMBXTTRS_var mbx(ttrs);
  if (!mbx) return E_FAIL;
  KRVListValKRVBaseUnknown_var rge;
  if (FAILED(mbx->GetConstructedRGE(rge))) return E_FAIL;
  bool all = true;
  // Null entries are passed over without counting as a failure. An element that cannot be added
  // makes the result a failure, but the remaining ones are still tried.
  for (int i = 1; i <= rge.Size(); ++i)
    if (rge[i] && FAILED(BuildPathElementAndAddToHSO(rge[i].get(), path, hso))) all = false;
  return all ? S_OK : E_FAIL;
}

HRESULT KRVTPSCommandCSO::AddRestrictedAreaToHSO(KRVITTRS* ttrs, KRVPathElement* path,
                                                 KRVHSO* hso) {
  if (!ttrs || !path || !hso || !_piTTRSServices) return E_FAIL;
  KRVITPSList_var areas;
  if (SUCCEEDED(_piTTRSServices->GetRestrictedAreas(ttrs, areas.GetAddress())))
    ForEachItem(areas.get(), [&](const KRVBaseUnknown_var& item) {
      if (KRVITPSRestrictedArea_var area(item); area)
        BuildPathElementAndAddToHSO(area->GetImpl(), path, hso);
    });
  return S_OK;
}

HRESULT KRVTPSCommandCSO::AddTTRSRepresentedTTRSToHSO(KRVITTRS* ttrs, KRVPathElement* path,
                                                      KRVHSO* hso) {
  if (!ttrs) return E_FAIL;
  KRVITTRS_var represented;
  if (FAILED(ttrs->GetRepresentedTTRS(represented.GetAddress())) || !represented) return E_FAIL;
  // The constructed elements are added only after the whole geometry succeeded; a single element
  // that could not be added ends the method here.
  if (FAILED(AddTTRSGeometryToHSO(represented.get(), path, hso))) return E_FAIL;
  return AddTTRSConstructedRGEToHSO(represented.get(), path, hso);
}

HRESULT KRVTPSCommandCSO::BuildPathElementTTRSLightAndAddToHSO(KRVITTRS* ttrs, KRVPathElement* path,
                                                               KRVHSO* hso) {
  // Tries the exact representation and the tessellated one, and one failing does not prevent the
  // other. The tessellated part refuses a TTRS that is not a light one, so a failure is the
  // ordinary answer for those, and the callers here do not test it.
  HRESULT exact = S_OK;
  if (!_lightMode && _piLinkedLightServ)
    exact = _piLinkedLightServ->AddLightTTRSToHSO(ttrs, path, hso);
  const HRESULT tessellated = BuildTTRSLightPathAndAddToHSOTessCtx(ttrs, path, hso);
  return FAILED(exact) || FAILED(tessellated) ? E_FAIL : S_OK;
}

// Highlights the cells of a light TTRS in a tessellated document. It takes the product path above
// the annotation set, finds the document through the set, and builds one path per list of cell
// identifiers below a copy of the product path.
HRESULT KRVTPSCommandCSO::BuildTTRSLightPathAndAddToHSOTessCtx(KRVITTRS* ttrs, KRVPathElement* path,
                                                               KRVHSO* hso) {
  // Only a light TTRS names cells of a tessellated representation: any other ends here, before
  // a document is looked for.
  KRVIMBXTTRS_var light(ttrs);
  if (!ttrs || !path || !hso || !ttrs->IsAKindOf("KRVTPSLightTTRS") || !light) return E_FAIL;

  // The product path: the selection above its annotation set.
  KRVPathElement_var product = KRVPathElement_var::Adopt(new KRVPathElement);
  KRVBaseUnknown* set = nullptr;
  for (const KRVBaseUnknown_var& element : path->Elements()) {
    // For a selection P, I, set, annotation, the product path becomes P, I. Without a set on the
    // path the whole selection is copied and no document can be found, so no cells are
    // highlighted.
    if (KRVIMBXSet_var(element)) {
      set = element.get();
      break;
    }
    product->AddChildElement(element.get());
  }

  // The tessellated document of a light set's reference product, else the one stored in the
  // set's stream.
  KRVBaseUnknown_var document;
  if (KRVITPSLightSet_var lightSet(set); lightSet) {
    KRVBaseUnknown_var reference;
    KRVIPLMNavSwitchServices* raw = nullptr;
    if (SUCCEEDED(lightSet->GetReferenceProduct(reference.GetAddress())) &&
        SUCCEEDED(KRVInstantiateComponent("KRVPLMNavSwitchServices", &raw)) && raw) {
      KRVIPLMNavSwitchServices_var services = KRVIPLMNavSwitchServices_var::Adopt(raw);
      if (KRVIPLMNavProvider_var provider(reference); provider) {
        int load = 1;
        services->GetTessellatedDocument(provider.get(), document.GetAddress(), load);
      }
    }
  }
  // The second source is used whenever the first gave no document, whether the set is not a light
  // one or its reference product could not be resolved. Each service is needed in turn, and a
  // failure just leaves the document null.
  if (!document && set) {
    KRVIMBXPLMServices* plm = nullptr;
    KRVIStreamUnstreamServices* streams = nullptr;
    if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &plm)) && plm) {
      KRVIMBXPLMServices_var plmServices = KRVIMBXPLMServices_var::Adopt(plm);
      if (SUCCEEDED(KRVInstantiateComponent("KRVETPSStreamUnstreamServices", &streams)) &&
          streams) {
        KRVIStreamUnstreamServices_var streamServices =
            KRVIStreamUnstreamServices_var::Adopt(streams);
        KRVBaseUnknown_var stream, content;
        if (SUCCEEDED(plmServices->GetSetStream(set, stream)) && stream &&
            SUCCEEDED(streamServices->ReadStream(stream.get(), content.GetAddress())))
          if (KRVICGRDocument_var cgr(content); cgr) document = KRVBaseUnknown_var(cgr.get());
      }
    }
  }

  // One list of cell identifiers per geometric element; its identifiers are the cell path,
  // its last one the leaf.
  KRVList1<KRVRawCollint*> lists;
  // The identifier lists are handed over to this method. They must be deleted below in each case,
  // even without a document, which is why the loop runs with a null visualization too.
  if (FAILED(light->GetCellIdentifierLists(lists))) return E_FAIL;
  KRVI3DGeoVisu_var visu(document);
  int handled = 0;
  for (KRVRawCollint* ids : lists) {
    if (ids && ids->Size() > 0 && visu) {
      KRVBaseUnknown_var rep;
      if (SUCCEEDED(visu->GetRep(rep.GetAddress())) && rep) {
        // Counted as soon as the representation is available, before the path is created, so the
        // final result tells whether the lists could be looked up and not whether their cells were
        // added. With no lists, 0 of 0 is a success.
        ++handled;
        KRVPathElement_var element = KRVPathElement_var::Adopt(product->Copy());
        // These lists are indexed from 1, so the entry at the size is the last: for 4, 7, 9 the
        // leaf is 9. The path is first created with this leaf given explicitly and, if that fails,
        // from the identifiers alone.
        const int leaf = (*ids)[ids->Size()];
        if (SUCCEEDED(KRVCreatePathElementFromIDs(rep.get(), *ids, leaf, *element)) ||
            SUCCEEDED(KRVCreatePathElementFromIDs(rep.get(), *ids, *element)))
          hso->AddElements(element.get());
      }
    }
    delete ids;
  }
  return handled == lists.Size() ? S_OK : E_FAIL;
}
