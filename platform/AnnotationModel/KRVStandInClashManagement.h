#pragma once

#include "KRVIMBXClashManagement.h"

// The stand-in clash management: journals each call ("ClashMngt", "MBX 66", option) and
// answers the result a test set (S_OK unless set).
class KRV_PLATFORM_API KRVStandInClashManagement : public KRVIMBXClashManagement {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 66.
  static KRVBaseUnknown* Create();
  static void SetResult(HRESULT result);

  // KRVIMBXClashManagement
  HRESULT ClashMngt(unsigned char option) override;
};
