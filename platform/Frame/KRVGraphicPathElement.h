#pragma once

#include "KRVPathElement.h"

// A path picked in a viewer: the chain of objects under the pointer, whose representations
// the visualization manager can give.
class KRV_PLATFORM_API KRVGraphicPathElement
    : public KRVInterface<KRVGraphicPathElement, KRVPathElement> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVGraphicPathElement"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  using KRVInterface::KRVInterface;
};

using KRVGraphicPathElement_var = KRVVar<KRVGraphicPathElement>;
