#pragma once

#include "KRVVidLaySideAttachConstraints.h"

// How a box created in a viewer is laid out: its floating constraint.
class KRV_PLATFORM_API KRVVidFraLayoutData : public KRVInterface<KRVVidFraLayoutData> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVidFraLayoutData"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Holds a reference (null for none).
  void SetFloatConstraint(KRVVidLaySideAttachConstraints* constraints) {
    _pFloat = KRVVidLaySideAttachConstraints_var(constraints);
  }
  KRVVidLaySideAttachConstraints* GetFloatConstraint() const { return _pFloat.get(); }

 private:
  KRVVidLaySideAttachConstraints_var _pFloat;
};

using KRVVidFraLayoutData_var = KRVVar<KRVVidFraLayoutData>;
