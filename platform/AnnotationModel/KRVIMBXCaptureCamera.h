#pragma once

#include "KRVI3DCamera.h"
#include "KRVMathPoint.h"
#include "KRVPathElement.h"

// The capture camera services (MBX component 74): the eye, sight, up and target of a capture's
// camera in the space of the capture's part, for a camera and the path the capture is shown in.
class KRVIMBXCaptureCamera : public KRVInterface<KRVIMBXCaptureCamera> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXCaptureCamera"}; }
  virtual HRESULT Init(KRVI3DCamera* camera, KRVPathElement* capturePath) = 0;
  virtual HRESULT GetOrigin(KRVMathPoint& origin) = 0;
  virtual HRESULT GetSight(KRVMathVector& sight) = 0;
  virtual HRESULT GetUp(KRVMathVector& up) = 0;
  virtual HRESULT GetTarget(KRVMathPoint& target) = 0;
};

using KRVIMBXCaptureCamera_var = KRVVar<KRVIMBXCaptureCamera>;
