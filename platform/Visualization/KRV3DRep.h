#pragma once

#include "KRV3DBoundingSphere.h"
#include "KRVRep.h"
#include "KRVVar.h"

// A representation of the visualization: what draws an object, with the sphere that bounds it.
// A kind of KRVRep.
class KRV_PLATFORM_API KRV3DRep : public KRVInterface<KRV3DRep, KRVRep> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRV3DRep"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRV3DRep(const KRV3DBoundingSphere& sphere, std::string name = "3DRep",
                    int identifier = 0)
      : KRVInterface(std::move(name), identifier), _Sphere(sphere) {}
  // The bounding sphere; borrowed, it lives as long as the representation.
  const KRV3DBoundingSphere* GetBoundingElement() const { return &_Sphere; }

 private:
  KRV3DBoundingSphere _Sphere;
};

using KRV3DRep_var = KRVVar<KRV3DRep>;
