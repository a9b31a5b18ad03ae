#pragma once

#include "KRVHostModules.h"
#include "KRVTPSCaptureServicesAdapt.h"

// The host's capture services of ordinary captures, TPS component 34: the library's adapter
// with what depends on ordinary captures. An ordinary capture has no product context, no stored
// (favorite) context and no parts or bodies of its own to hide; it becomes the current capture
// of its set when displayed; its set is not mirrored.
class KRV_HOSTMODULES_API KRVHostCaptureServices final : public KRVTPSCaptureServicesAdapt {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the component registry holds for TPS component 34.
  static KRVBaseUnknown* Create();

  // KRVITPSCaptureServices
  // The undo stack restores the show attributes of a display itself: nothing more to do.
  HRESULT UpdateAfterUndo() override;
  HRESULT ApplyCaptureViewMode(KRVIMBXCapture* capture, unsigned char store) override;
  // No product context: the status stays 0, nothing is shown or hidden.
  HRESULT ApplyCaptureProductContext(KRVPathElement* capturePath, CaptureStatus& status,
                                     unsigned char reserved) override;
  // The capture becomes the current capture of its set, every other capture of the set not.
  HRESULT SetCurrentCapture(KRVIMBXCapture* capture) override;
  // An ordinary capture has no context occurrence: E_NOTIMPL, the status 0.
  HRESULT GetCaptureContextOccurrence(KRVPathElement* capturePath,
                                      KRVIPLMNavRepReference_var& repReference,
                                      KRVBaseUnknown_var& contextOccurrence,
                                      CaptureStatus& status) override;
  // Nothing to hide: S_OK, the status 0.
  HRESULT HidePartInstancesAndBodies(KRVPathElement* capturePath, CaptureStatus& status) override;
  // Ordinary captures are not mirrored: S_FALSE, the viewpoint left alone.
  HRESULT MirrorAnnotationSet(KRVIMBXCapture* capture, KRV3DViewpoint& viewpoint) override;
  // No stored context: E_NOTIMPL, the out values left alone.
  HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var& capture,
                                    KRVBaseUnknown_var& contextDescriptor,
                                    KRVBaseUnknown_var& contextInstance) override;

 private:
  KRVHostCaptureServices() = default;
  ~KRVHostCaptureServices() override = default;
};
