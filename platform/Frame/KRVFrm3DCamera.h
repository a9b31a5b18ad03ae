#pragma once

#include <string>

#include "KRVI3DCamera.h"

// The frame's camera object: a name and a viewpoint.
class KRV_PLATFORM_API KRVFrm3DCamera : public KRVI3DCamera {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVFrm3DCamera(const char* name = "Camera") : _Name(name ? name : "") {}

  const std::string& GetName() const { return _Name; }
  // Takes the viewpoint of another camera; the name stays.
  void CopyFrom(const KRVI3DCamera& other) { _Viewpoint = other.GetViewpoint(); }

  // KRVI3DCamera
  const KRV3DViewpoint& GetViewpoint() const override { return _Viewpoint; }
  void SetViewpoint(const KRV3DViewpoint& viewpoint) override { _Viewpoint = viewpoint; }

 private:
  std::string _Name;
  KRV3DViewpoint _Viewpoint;
};

using KRVFrm3DCamera_var = KRVVar<KRVFrm3DCamera>;
