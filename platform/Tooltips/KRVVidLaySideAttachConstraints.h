#pragma once

#include "KRVVar.h"

// Where a floating box is attached in its viewer: on each axis an attachment kind (the host's
// value; 1 attaches the box's side at the offset from the viewer's side) and an offset in pixels.
class KRV_PLATFORM_API KRVVidLaySideAttachConstraints
    : public KRVInterface<KRVVidLaySideAttachConstraints> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVidLaySideAttachConstraints"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  enum class Axis { Horizontal, Vertical };
  struct Attachment {
    int _Kind = 0;  // 0: not attached
    int _Offset = 0;
  };

  void SetAttachment(Axis axis, int kind, int offset) {
    (axis == Axis::Horizontal ? _Horizontal : _Vertical) = {kind, offset};
  }
  const Attachment& GetAttachment(Axis axis) const {
    return axis == Axis::Horizontal ? _Horizontal : _Vertical;
  }

 private:
  Attachment _Horizontal;
  Attachment _Vertical;
};

using KRVVidLaySideAttachConstraints_var = KRVVar<KRVVidLaySideAttachConstraints>;
