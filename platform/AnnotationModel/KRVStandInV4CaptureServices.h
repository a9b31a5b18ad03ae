#pragma once

#include "KRVITPSV4CaptureServices.h"

// The stand-in "KRVTPSV4CaptureServices": a set's cameras are those of its captures (their
// "Camera" relation, when it answers KRVICamera), in order; each comes with the capture's
// annotations and, as the second list, its views. Stand-in controls on the set: failing
// "GetCameras", and the value "Cameras.ListsMissing" (n: the last n annotation lists are
// left out, so the lists disagree). Journal: "GetCameras" on the set (the flag).
class KRV_PLATFORM_API KRVStandInV4CaptureServices : public KRVITPSV4CaptureServices {
 public:
  static constexpr const char* ComponentName = "KRVTPSV4CaptureServices";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for the named component.
  static KRVBaseUnknown* Create();

  // KRVITPSV4CaptureServices
  HRESULT GetCameras(KRVBaseUnknown* set, unsigned char flag, KRVRawCollPV* cameras,
                     KRVRawCollPV* annotations, KRVRawCollPV* others) override;
};
