#pragma once

#include <vector>

#include "KRVBaseUnknown_WR.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVVar.h"
#include "KRVWeakVar.h"

class KRV3DBagRep;
class KRV3DViewer;
class KRV3DViewpoint;
class KRVCSO;
class KRVCommandHeader;
class KRVDialog;
class KRVHSO;
class KRVIHuxTooltipDisplay;
class KRVFrmWindow;
class KRVIMBXGeometry;
class KRVIMBXLinkedLightServices;
class KRVIMBXMCXProxy;
class KRVISpecObject;
class KRVITPS;
class KRVITPSLightVIDAvailability;
class KRVITPSList;
class KRVITPSSubNode;
class KRVITPSUIServices;
class KRVITTRS;
class KRVITTRSServices;
class KRVNotification;
class KRVPSO;
class KRVPathElement;
class KRVRepPath;
class KRVRepShortHelp;
class KRVSettingRepository;
class KRVTPSBubbleBarManager;
class KRVTPSTooltipTimeOut;
class KRVVizViewer;

// The selection cross-highlight controller: one object for the process, created on first use,
// that runs after every change of the editor's current selection and after every view
// activation. For each selected object, from the last selected to the first, it decides what
// else is highlighted (the geometry and the related annotations an annotation specifies, the
// annotations of selected geometry, ...) and adds it silently to the editor's highlight set,
// which it tells once at the end. A selection larger than the limit is not cross-highlighted
// and the user is warned once; the per-workbench switches of the repository
// "KRVDfuCheckHeaderWkb" turn it off and on.
class KRV_DFC_API KRVTPSCommandCSO : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Creates the controller if there is none.
  static void Init();
  // Cross-highlights the current editor's selection.
  static void ProcessSelection();
  // The view-activation processing of the current editor's selection; E_FAIL without a current
  // editor or a controller.
  static HRESULT ViewActivated();
  // What unloading the module does: releases the controller, if there is one.
  static void RemoveCommandCSO();
  // The controller, made (as Init makes it) when there is none.
  static KRVTPSCommandCSO* GetCommandCSO();

  // Copies every member as it is; the controller is never copied in use.
  KRVTPSCommandCSO& operator=(const KRVTPSCommandCSO& other);

  // Hooks the short help of the current viewer of the current window (a viewer hooked before is
  // unhooked first): when the pointer rests on an annotation, its tooltip items go into the
  // short help, or, for a light annotation, its tooltip is shown after 800 ms. When that viewer
  // is destroyed, the hook moves to the viewer that is then current.
  void AddShortHelpCD();

 protected:
  ~KRVTPSCommandCSO() override;

 private:
  friend class KRVTPSCommandCSOTestAccess;

  KRVTPSCommandCSO();

  void InternalInit();
  void InternalProcessSelection(KRVCSO* cso);
  void ProcessCSO();
  void OnOptionChanged(const char* event, void* publisher, KRVNotification* notification,
                       void* clientData, int identifier);
  HRESULT SetContext(KRVBaseUnknown* context);
  HRESULT SendWarningPerfoPanel();
  void CleanAdditionalHSOElement();
  void UnselectBubbleBar();
  // Takes the current editor's selection sets when `cso` is not the one kept; false, reported,
  // when there is no editor or a set is missing.
  bool RefreshSets(KRVCSO* cso);
  void DumpHighlight();

  // --- Checks of the dispatch
  HRESULT CheckBubble(KRVBaseUnknown* obj, unsigned char first, KRVPathElement* path);
  HRESULT CheckTPS(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckTTRS(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckView(KRVPathElement* path, unsigned char& viewFound);
  HRESULT CheckCG(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckCapture(KRVPathElement* path, unsigned char& viewFound);
  HRESULT CheckRepresentedTTRS(KRVBaseUnknown* leaf, KRVPathElement* path);
  HRESULT CheckTR(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckSubNode(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckLinkedLight(KRVBaseUnknown* obj, KRVPathElement* path);
  HRESULT CheckLinkedLight(KRVRawCollPV& paths, double limit, unsigned char& exceeded);
  HRESULT CheckGeometry(KRVBaseUnknown* obj, KRVPathElement* path);

  // --- Geometry, sub-node and light-annotation highlight
  HRESULT CasCG(KRVIMBXGeometry* geometry, KRVPathElement* path, KRVHSO* hso);
  HRESULT CasThread(KRVIMBXGeometry* geometry, KRVPathElement* path, KRVHSO* hso,
                    KRVBaseUnknown* obj);
  HRESULT CasSubNode(KRVITPSSubNode* node, KRVPathElement* path, KRVHSO* hso);
  HRESULT CasGeometrie(KRVBaseUnknown* obj, KRVPathElement* path, KRVHSO* hso);
  HRESULT GetCGFeatFromGeom(KRVPathElement* path, KRVIMBXGeometry** geometry);
  HRESULT ImportIsSelected(KRVBaseUnknown* obj, KRVVar<KRVISpecObject> import,
                           unsigned char* selected);
  HRESULT CasLightTPSSelection(KRVITPSLightVIDAvailability* availability);
  HRESULT CasLightTPSSelectionBubbleCreation(KRVITPSLightVIDAvailability* availability,
                                             KRVPathElement& path);
  // A view or a capture selected alone in light mode: rewrites `ioPath` as the object's own
  // path below the representation instance of its set and the instance's parents.
  HRESULT FixLightPath(KRVPathElement* ioPath);

  // --- View activation and sectioning
  HRESULT InternalViewActivated(KRVCSO* cso);
  HRESULT GetAssociatedViewPath(KRVPathElement* path, KRVPathElement** viewPath);
  HRESULT ApplyCuttingPlane(KRVPathElement* path, KRVFrmWindow* window);
  HRESULT RemoveCuttingPlane(KRVFrmWindow* window);
  HRESULT AddRepViewAxis(KRVPathElement* path);
  HRESULT RemoveRepViewAxis();
  // The view axis, the one representation the command adds, into the current viewer and out of
  // the viewer it went into.
  HRESULT AddRepToCurrentViewer(KRV3DBagRep* rep);
  HRESULT RemoveRepFromCurrentViewer(KRV3DBagRep*& rep);
  // The hooked viewer is destroyed: the hook moves to the new current viewer.
  void UpdateViewerCB(const char* event, void* publisher, KRVNotification* notification,
                      void* clientData, int identifier);
  // Takes the short-help and viewer-destroyed subscriptions off the hooked viewer and forgets it.
  void UnhookViewer();
  // The short help of the hooked viewer is about to show: the tooltip items of the preselected
  // object go into it, or a light annotation's tooltip waits for its time-out.
  void ShowURL(const char* event, void* publisher, KRVNotification* notification, void* clientData,
               int identifier);
  // The tooltip item providers of a pick in a tessellated representation, through the light
  // TTRS services; false, reported, when the viewer or the services are missing.
  bool LinkedTooltipProviders(KRVPathElement* path, KRVListValKRVBaseUnknown_var& providers);

  // --- Annotation highlight
  HRESULT CasTPSpecification(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT CasAssemblyMBX(KRVIMBXMCXProxy* proxy, KRVPathElement* path, KRVHSO* hso);
  HRESULT BuildPathElementAndAddToHSO(KRVBaseUnknown* object, KRVPathElement* path, KRVHSO* hso);
  HRESULT BuildPathElementAndAddToHSOATPSList(KRVITPSList* list, KRVPathElement* path, KRVHSO* hso,
                                              int withTTRS);
  HRESULT ConcatPath(KRVPathElement* context, KRVPathElement*& path) const;
  HRESULT AddAllFeatureInTreeToHSO(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddHSODimVisu(KRVBaseUnknown* object, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddHSOTextVisu(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddHSOTextVisuPointingTPS(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddNonUniform(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddOrientLineElem(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddPlaneDirection(KRVITPS* tps, KRVPathElement* path, KRVHSO* hso);
  // The TTRS held by the attribute `name` when its key passes the first (or, with
  // `setTest`, the second) value test; null otherwise. A new reference.
  KRVITTRS* AttributeTTRS(KRVITPS* tps, const char* name, bool setTest) const;
  HRESULT GenerateRepPath(KRVPathElement* path, KRV3DViewpoint* viewpoint, KRVRepPath& repPath);
  HRESULT GenerateIdList(KRVRepPath& repPath, KRVRawCollint** list);
  // The annotations `services` link to `object`, picked at `path` in `viewer`, within the
  // context: the pick's representation path as cell identifiers goes with the query. Null when
  // the services fail, with their status.
  HRESULT LinkedAnnotationsOfPick(KRVITTRSServices* services, KRVBaseUnknown* object,
                                  KRVPathElement* path, KRV3DViewer* viewer,
                                  KRVVar<KRVITPSList>& linked);

  // --- TTRS highlight
  HRESULT CasTTRS(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  HRESULT CasRepresentingTTRS(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso, int kind);
  HRESULT AddTTRSGeometryToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  // `expanding` holds the TTRS whose support features lead here: one met again is not
  // expanded, so that a model that loops back ends.
  HRESULT AddTTRSGeometryToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso,
                               std::vector<KRVBaseUnknown*>& expanding);
  HRESULT AddTTRSConstructedRGEToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddRestrictedAreaToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  HRESULT AddTTRSRepresentedTTRSToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  HRESULT BuildPathElementTTRSLightAndAddToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  HRESULT BuildTTRSLightPathAndAddToHSOTessCtx(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso);
  // A TTRS with its path, its geometry, its constructed RGE, its restricted areas and what it
  // represents; with `light`, its light path too.
  void AddTTRSContent(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso, bool light);

  // The one controller, or null.
  static KRVTPSCommandCSO* TheCommandCSO;
  // The limit warning was shown; not shown again until a small selection is processed.
  static bool LimitWarningShown;
  // Cleared for the rest of the process when the user closes the warning with its check box.
  static bool ShowLimitWarning;
  // False when "KRV_XHL_LA" is set at load: only the managers, the bubble, view, capture and
  // tolerance-representation checks run.
  static const bool FullDispatch;

  int _iSetRepCB;
  KRVSettingRepository* _pSetRep;
  KRVCSO* _pCSO;
  KRVHSO* _pHSO;
  KRVPSO* _pPSO;
  KRVITTRSServices* _piTTRSServices;
  KRVITTRSServices* _piLightTTRSServices;
  KRVIMBXLinkedLightServices* _piLinkedLightServ;
  KRVITPSUIServices* _piUIServ;
  KRVRepShortHelp* _pShortHelp;
  int _iShortHelpCB;
  KRVVizViewer* _pViewer;
  int _iViewerDestroyedCB;
  KRV3DBagRep* _pRepViewAxis;
  // The viewer the view axis was added to: the axis is taken out of that one, whichever
  // viewer is current when it goes.
  KRVWeakVar<KRVVizViewer> _axisViewer;
  bool _useLightPath;
  KRVDialog* _pLimitDlg;
  KRVBaseUnknown* _pContext;
  bool _lightMode;
  bool _balloonsActivated;
  bool _lightFullHighlight;
  KRVCommandHeader* _pDumpHeader;
  KRVBaseUnknown_WR _dumpCommand;
  KRVIHuxTooltipDisplay* _piTooltip;
  KRVTPSTooltipTimeOut* _pTooltipTimeOut;
  KRVTPSBubbleBarManager* _pBubbleBar;
};
