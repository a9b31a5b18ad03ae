#pragma once

#include <string>

#include "KRVICamera.h"
#include "KRVMathPoint.h"

// The frame's camera object: a name and a viewpoint.
class KRV_PLATFORM_API KRVFrm3DCamera : public KRVICamera {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVFrm3DCamera(const char* name = "Camera") : _Name(name ? name : "") {}

  const std::string& GetName() const { return _Name; }
  // Takes the viewpoint of another camera; the name stays.
  void CopyFrom(const KRVI3DCamera& other) { _Viewpoint = other.GetViewpoint(); }

  // The parts of its viewpoint, one by one; a zero direction or a target at the eye is
  // refused and leaves the old value.
  void SetOrigin(const KRVMathPoint& origin) {
    _Viewpoint.SetOrigin({origin.GetX(), origin.GetY(), origin.GetZ()});
  }
  void SetDirection(const KRVMathVector& sight) {
    _Viewpoint.SetSightDirection({sight._X, sight._Y, sight._Z});
  }
  void SetZenith(const KRVMathVector& up) { _Viewpoint.SetUpDirection({up._X, up._Y, up._Z}); }
  void SetTarget(const KRVMathPoint& target) {
    _Viewpoint.SetTarget({target.GetX(), target.GetY(), target.GetZ()});
  }
  double GetZoom() const { return _Viewpoint.GetZoom(); }
  double GetViewAngle() const { return _Viewpoint.GetViewAngle(); }

  // KRVICamera
  HRESULT GetName(KRVUnicodeString& name) override {
    name = KRVUnicodeString(_Name);
    return S_OK;
  }

  // KRVI3DCamera
  const KRV3DViewpoint& GetViewpoint() const override { return _Viewpoint; }
  void SetViewpoint(const KRV3DViewpoint& viewpoint) override { _Viewpoint = viewpoint; }

 private:
  std::string _Name;
  KRV3DViewpoint _Viewpoint;
};

using KRVFrm3DCamera_var = KRVVar<KRVFrm3DCamera>;
