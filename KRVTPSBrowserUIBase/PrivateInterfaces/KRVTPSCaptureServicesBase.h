#pragma once

#include "KRVRawColl.h"
#include "KRVShowAttribut.h"
#include "KRVTPSCaptureServicesAdapt.h"

// The capture services of light captures, which the host creates by name
// ("KRVTPSCaptureServicesBase") as its light capture services. Around the common display, a light
// capture's product context: the occurrence it belongs to (and the status of that search),
// the parts and bodies outside it hidden, its linked components shown, and the pieces of
// geometry it hides and shows set on their representations directly. A light capture is never
// made current and records nothing to undo: those operations answer E_NOTIMPL.
class KRV_DFC_API KRVTPSCaptureServicesBase : public KRVTPSCaptureServicesAdapt {
 public:
  static constexpr const char* ComponentName = "KRVTPSCaptureServicesBase";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCaptureServicesBase() = default;

  // KRVITPSCaptureServices
  HRESULT ApplyCaptureViewMode(KRVIMBXCapture* capture, unsigned char store) override;
  // Hides what the context does not hold, shows the linked components, then sets the hidden
  // and shown geometry. `reserved` must be 0.
  HRESULT ApplyCaptureProductContext(KRVPathElement* capturePath, CaptureStatus& status,
                                     unsigned char reserved) override;
  // The occurrence of the path that is the capture's context: its favorite context's, else the
  // nearest usable one. E_FAIL with status 1 (none usable), 2 (the favorite context cannot be
  // read) or 3 (its occurrence is not on the path).
  HRESULT GetCaptureContextOccurrence(KRVPathElement* capturePath,
                                      KRVIPLMNavRepReference_var& repReference,
                                      KRVBaseUnknown_var& contextOccurrence,
                                      CaptureStatus& status) override;
  // Queues no-show requests for what the capture's context does not show; E_FAIL when the
  // capture records no product context or is no light capture.
  HRESULT HidePartInstancesAndBodies(KRVPathElement* capturePath, CaptureStatus& status) override;
  HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var& capture,
                                    KRVBaseUnknown_var& contextDescriptor,
                                    KRVBaseUnknown_var& contextInstance) override;
  HRESULT UpdateAfterUndo() override;
  HRESULT SetCurrentCapture(KRVIMBXCapture* capture) override;
  HRESULT MirrorAnnotationSet(KRVIMBXCapture* capture, KRV3DViewpoint& viewpoint) override;

  // What the implementation found for the last hiding outside light mode.
  int GetNbHiddenOccurrences() const { return _nbHiddenOccurrences; }

 protected:
  ~KRVTPSCaptureServicesBase() override = default;

 private:
  // The occurrence below the displayed root that a virtual object descriptor designates.
  HRESULT FindDescriptorOccurrence(KRVPathElement* capturePath, KRVBaseUnknown* descriptor,
                                   KRVBaseUnknown_var& occurrence);
  // Queues `attribute` for an occurrence that has children (or for any with `includeLeaf`),
  // unless it is of `excludedReference`, and with `recursive` for its descendants that have.
  HRESULT ShowOccurrenceTree(KRVBaseUnknown* occurrence, KRVShowAttribut attribute,
                             bool includeLeaf, bool recursive, KRVBaseUnknown* excludedReference);
  HRESULT BuildPathFromIDs(const KRVRawCollint* identifiers, KRVBaseUnknown* rootRep,
                           KRVPathElement* path);
  HRESULT SetRepNoShow(KRVPathElement* path, bool shown);
  // The representation the identifiers of the capture's geometry name cells of; null when it
  // cannot be reached.
  KRVBaseUnknown_var GeometryRoot(KRVPathElement* capturePath, KRVIMBXCapture* capture);
};
