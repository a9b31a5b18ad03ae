#pragma once

#include "KRV3DViewpoint.h"
#include "KRVFrmEditor.h"
#include "KRVFrmWindow.h"
#include "KRVIMBXCapture.h"
#include "KRVITPSComponent.h"
#include "KRVIUnknownList.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVShowAttribut.h"

class KRVIPLMNavRepReference;

// The capture services of the annotation application (TPS component 34 for captures, 57 for
// light captures): displaying a capture in the current window and the steps it is made of.
class KRVITPSCaptureServices : public KRVInterface<KRVITPSCaptureServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSCaptureServices"}; }

  // What went wrong with the capture's product context (0: nothing).
  enum CaptureStatus : int {
    NoProblem = 0,
    NoProductContext = 1,          // no stored context, and none usable in the path
    InvalidFavoriteContext = 2,    // the stored context could not be read
    NotLoadedFavoriteContext = 3,  // the stored context is not in the displayed path
  };

  virtual HRESULT DisplayCapture(KRVPathElement* capturePath, int option, KRVFrmWindow* window) = 0;
  virtual HRESULT DisplayCapture(KRVPathElement* capturePath, int option, KRVFrmWindow* window,
                                 CaptureStatus& status) = 0;
  virtual HRESULT DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor, int option,
                                 unsigned char reserved) = 0;
  virtual HRESULT DisplayCapture(KRVIMBXCapture* capture, KRVFrmEditor* editor, int option,
                                 CaptureStatus& status, unsigned char reserved) = 0;
  // After an undo or a redo of the capture display command.
  virtual HRESULT UpdateAfterUndo() = 0;
  virtual HRESULT ApplyCaptureViewpoint(KRVPathElement* capturePath, KRVFrmWindow* window,
                                        unsigned char reframe) = 0;
  virtual HRESULT GetBodyInSetList(KRVITPSSet* set, KRVIUnknownList** bodies) = 0;
  virtual HRESULT GetHiddenOccurrencesInCaptureContext(KRVPathElement* capturePath,
                                                       KRVListValKRVBaseUnknown_var& occurrences,
                                                       CaptureStatus& status) = 0;
  // Applies (store 0) or records (store 1) the capture's view mode.
  virtual HRESULT ApplyCaptureViewMode(KRVIMBXCapture* capture, unsigned char store) = 0;
  virtual HRESULT ApplyCaptureProductContext(KRVPathElement* capturePath, CaptureStatus& status,
                                             unsigned char reserved) = 0;
  virtual HRESULT SetCurrentCapture(KRVIMBXCapture* capture) = 0;
  // Hides the content of the capture's set and shows the capture's content (option 0), or
  // shows only the capture's views, geometries, sub-captures and sketches (other options).
  virtual HRESULT ApplyCaptureFilter(KRVPathElement* capturePath, int option,
                                     CaptureStatus& status) = 0;
  virtual HRESULT SendCaptureStatusInfoTip(CaptureStatus status) = 0;
  virtual HRESULT GetCaptureContextOccurrence(KRVPathElement* capturePath,
                                              KRVVar<KRVIPLMNavRepReference>& repReference,
                                              KRVBaseUnknown_var& contextOccurrence,
                                              CaptureStatus& status) = 0;
  virtual HRESULT ManageActiveView(KRVIMBXCapture* capture) = 0;
  virtual void PutAllTPSsOfSetInNoShow(KRVITPSComponent* set) = 0;
  virtual void PutAllCapturesOfSetInNoShow(KRVITPSComponent* set) = 0;
  virtual void PutAllViewsOfSetInNoShow(KRVITPSComponent* set) = 0;
  virtual void PutAllCGOfSetInNoShow(KRVITPSComponent* set) = 0;
  virtual void PutPartInstAndBodyInNoShow(KRVPathElement* capturePath, CaptureStatus& status) = 0;
  virtual HRESULT HidePartInstancesAndBodies(KRVPathElement* capturePath,
                                             CaptureStatus& status) = 0;
  virtual void PutTPSsOfCaptureInShow(KRVIMBXCapture* capture) = 0;
  virtual void PutViewsOfCaptureInShow(KRVIMBXCapture* capture) = 0;
  virtual void PutCGOfCaptureInShow(KRVIMBXCapture* capture) = 0;
  virtual void PutCapturesOfCaptureInShow(KRVIMBXCapture* capture) = 0;
  virtual void PutAnnotationSketchOfCaptureInShow(KRVIMBXCapture* capture) = 0;
  virtual void PutFeatureInAShowMode(KRVBaseUnknown* feature, KRVShowMode mode,
                                     unsigned char immediate) = 0;
  virtual HRESULT MirrorAnnotationSet(KRVIMBXCapture* capture, KRV3DViewpoint& viewpoint) = 0;
  // Queues a show or no-show request; the last request for an object wins.
  virtual HRESULT AddShowNoShowRequest(KRVBaseUnknown* object, KRVShowAttribut attribute,
                                       unsigned int flag) = 0;
  // Applies and empties the queued requests.
  virtual HRESULT CommitModification() = 0;
  virtual HRESULT ClashMngt(unsigned char option) = 0;
  virtual HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var& capture,
                                            KRVBaseUnknown_var& contextDescriptor,
                                            KRVBaseUnknown_var& contextInstance) = 0;
};

using KRVITPSCaptureServices_var = KRVVar<KRVITPSCaptureServices>;
