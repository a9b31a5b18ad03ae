#pragma once

#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepReference.h"
#include "KRVITPSCaptureServices.h"
#include "KRVTPSBrowserUIBase.h"

class KRV3DViewer;
class KRVSysSimpleHashTable;

// The common logic of the capture services: displaying a capture in a window (its filter, then
// its viewpoint, active view, mirror, view mode, clipping, related views, track history and a
// refresh), hiding a set's content and showing a capture's, and the show/no-show requests that
// a display queues per object and commits in one batch, touching only objects whose attribute
// really changes.
//
// Abstract: an implementation derives from it and supplies what depends on the kind of capture
// (view mode, product context, current capture, favorite context, mirror). It is handed out as
// KRVITPSCaptureServices.
class KRV_DFC_API KRVTPSCaptureServicesAdapt : public KRVITPSCaptureServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVITPSCaptureServices
  HRESULT DisplayCapture(KRVPathElement* capturePath, int option, KRVFrmWindow* window) override;
  HRESULT DisplayCapture(KRVPathElement* capturePath, int option, KRVFrmWindow* window,
                         CaptureStatus& status) override;
  HRESULT DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor, int option,
                         unsigned char reserved) override;
  HRESULT DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor, int option,
                         CaptureStatus& status, unsigned char reserved) override;
  // The capture's camera, or its active view's display area, on the window's viewer; from a
  // default viewpoint.
  HRESULT ApplyCaptureViewpoint(KRVPathElement* capturePath, KRVFrmWindow* window,
                                unsigned char reframe) override;
  // Both answer E_NOTIMPL and leave their arguments alone.
  HRESULT GetBodyInSetList(KRVITPSSet* set, KRVIUnknownList** bodies) override;
  HRESULT GetHiddenOccurrencesInCaptureContext(KRVPathElement* capturePath,
                                               KRVListValKRVBaseUnknown_var& occurrences,
                                               CaptureStatus& status) override;
  HRESULT ApplyCaptureFilter(KRVPathElement* capturePath, int option,
                             CaptureStatus& status) override;
  // S_FALSE (nothing shown) for a status other than 1 to 3; S_OK once the popup was shown;
  // E_UNEXPECTED without an application frame.
  HRESULT SendCaptureStatusInfoTip(CaptureStatus status) override;
  void PutAllTPSsOfSetInNoShow(KRVITPSComponent* set) override;
  void PutAllCapturesOfSetInNoShow(KRVITPSComponent* set) override;
  void PutAllViewsOfSetInNoShow(KRVITPSComponent* set) override;
  void PutAllCGOfSetInNoShow(KRVITPSComponent* set) override;
  void PutPartInstAndBodyInNoShow(KRVPathElement* capturePath, CaptureStatus& status) override;
  void PutTPSsOfCaptureInShow(KRVIMBXCapture* capture) override;
  void PutViewsOfCaptureInShow(KRVIMBXCapture* capture) override;
  void PutCGOfCaptureInShow(KRVIMBXCapture* capture) override;
  void PutCapturesOfCaptureInShow(KRVIMBXCapture* capture) override;
  void PutAnnotationSketchOfCaptureInShow(KRVIMBXCapture* capture) override;
  // Mode 1 shows, any other hides; immediately through the feature's visualization when
  // `immediate` is 1, else as a queued request (flag 1).
  void PutFeatureInAShowMode(KRVBaseUnknown* feature, KRVShowMode mode,
                             unsigned char immediate) override;
  HRESULT AddShowNoShowRequest(KRVBaseUnknown* object, KRVShowAttribut attribute,
                               unsigned int flag) override;
  // Does nothing while a capture filter runs (its own commit applies everything).
  HRESULT CommitModification() override;
  HRESULT ClashMngt(unsigned char option) override;
  // Makes the capture's view the active view of its set and refreshes the views concerned:
  // S_FALSE when it already was; S_OK when the capture records no active view; E_FAIL when
  // its view or set cannot be reached. Then, unless the setting says otherwise, makes the
  // capture current.
  HRESULT ManageActiveView(KRVIMBXCapture* capture) override;

  // Without a window or in a 2D window nothing (S_OK). A capture with a camera: the camera,
  // taken into the context of the path, goes to the viewer and into `viewpoint`. Without a
  // camera: reframes (`reframe` 1) or turns the camera towards the capture's active view;
  // S_FALSE when there is nothing to apply.
  HRESULT ApplyCaptureViewpoint(KRVPathElement* capturePath, KRVFrmWindow* window,
                                KRV3DViewpoint& viewpoint, unsigned char reframe);
  // Applies the capture's view mode to the current 3D viewer (`store` 0), or records the
  // viewer's in the capture (`store` 1); a capture that records none gets 0.
  HRESULT ApplyViewMode(KRVIMBXCapture* capture, unsigned char store);
  // Sections the window with the capture's clipping, in place of what the window had: nothing
  // without a window, in a 2D window or when the capture's set is not on the path.
  HRESULT ManageClippingPlane(KRVPathElement* capturePath, KRVFrmWindow* window);
  // Refreshes every view of the capture's set; E_FAIL when none was.
  HRESULT UpdateVisuOfRelatedViews(KRVIMBXCapture* capture);

  // The viewer of the current window when it is a 3D viewer, else null; borrowed.
  KRV3DViewer* IsWindow3DViewer();
  // Appends every product occurrence below `occurrence`, depth first in pre-order.
  HRESULT GetAllPrdOccFromProduct(const KRVIPLMNavOccurrence_var& occurrence,
                                  KRVListValKRVBaseUnknown_var& list);
  // Appends the representation occurrences directly below `occurrence` whose reference is not
  // `repReference`.
  HRESULT GetChildrenRepInstFromProduct(KRVIPLMNavOccurrence_var& occurrence,
                                        KRVIPLMNavRepReference_var& repReference,
                                        KRVListValKRVBaseUnknown_var& list);

 protected:
  KRVTPSCaptureServicesAdapt();
  ~KRVTPSCaptureServicesAdapt() override;

  KRVBaseUnknown* _piMBXServices = nullptr;   // MBX component 40, for implementations
  KRVBaseUnknown* _piMBXServices2 = nullptr;  // MBX component 23, for implementations
  KRVSysSimpleHashTable* _pShowRequests = nullptr;
  int _inCaptureFilter = 0;
  bool _lightMode = false;
  bool _optionOfSettingCtrl = false;
  bool _activeViewChanged = false;
  bool _previousViewUnset = false;
  bool _captureViewUnset = false;
  int _nbHiddenOccurrences = 0;

 private:
  // Queues show requests for the elements of one of the capture's lists.
  template <class Getter>
  void ShowListOfCapture(KRVIMBXCapture* capture, Getter getter);
  // Hides the elements of one of the set's lists; `each` runs after each element.
  template <class Getter, class Each>
  void HideListOfSet(KRVITPSComponent* set, Getter getter, Each each);
  void DestroyRequests();
};
