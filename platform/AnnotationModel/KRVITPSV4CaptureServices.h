#pragma once

#include "KRVRawColl.h"
#include "KRVVar.h"

// The capture services of the annotation sets (the named component "KRVTPSV4CaptureServices"):
// the cameras a set records, each with the annotations associated with it.
class KRVITPSV4CaptureServices : public KRVInterface<KRVITPSV4CaptureServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"{3CC94EB1-F393-4799-91D3-96F5476B2B8D}"}; }
  // Appends to `cameras` the set's cameras (KRVICamera*, one reference each for the caller),
  // to `annotations` and to `others`, one new KRVListValKRVBaseUnknown_var* each per camera
  // that the caller deletes: the annotations associated with the camera and a second list.
  // The meaning of `flag` is the host's.
  virtual HRESULT GetCameras(KRVBaseUnknown* set, unsigned char flag, KRVRawCollPV* cameras,
                             KRVRawCollPV* annotations, KRVRawCollPV* others) = 0;
};

using KRVITPSV4CaptureServices_var = KRVVar<KRVITPSV4CaptureServices>;
