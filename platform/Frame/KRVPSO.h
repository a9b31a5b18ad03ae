/*
 * Gives the preselection its own metaobject; its set behaviour is inherited from KRVSO.
 */
#pragma once

#include "KRVSO.h"

// The preselection.
class KRV_PLATFORM_API KRVPSO : public KRVSO {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};
