#pragma once

#include "KRVIPLMLinkable.h"

// The stand-in "KRVPLMLinkable" component: a linkable model object's PLM object is its
// "PLMObject" relation.
class KRV_PLATFORM_API KRVStandInPLMLinkable : public KRVIPLMLinkable {
 public:
  static constexpr const char* ComponentName = "KRVPLMLinkable";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  // The creator the component registry holds under "KRVPLMLinkable".
  static KRVBaseUnknown* Create();

  // KRVIPLMLinkable
  HRESULT GetPLMComponent(KRVILinkableObject* linkable, KRVBaseUnknown** plmObject) override;
};
