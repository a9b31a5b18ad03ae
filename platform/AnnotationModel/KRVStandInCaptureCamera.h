#pragma once

#include "KRVIMBXCaptureCamera.h"

// The stand-in capture camera services: the part's space is the camera's own, so the answers
// are the camera's viewpoint as stored. Initialising is journaled ("InitCaptureCamera",
// "MBX 74"); before it every query answers E_FAIL.
class KRV_PLATFORM_API KRVStandInCaptureCamera : public KRVIMBXCaptureCamera {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 74.
  static KRVBaseUnknown* Create();

  // KRVIMBXCaptureCamera
  HRESULT Init(KRVI3DCamera* camera, KRVPathElement* capturePath) override;
  HRESULT GetOrigin(KRVMathPoint& origin) override;
  HRESULT GetSight(KRVMathVector& sight) override;
  HRESULT GetUp(KRVMathVector& up) override;
  HRESULT GetTarget(KRVMathPoint& target) override;

 private:
  bool _Initialised = false;
  KRV3DViewpoint _Viewpoint;
};
