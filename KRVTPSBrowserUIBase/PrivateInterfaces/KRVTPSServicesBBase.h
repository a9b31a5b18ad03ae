#pragma once

#include "KRVTPSServicesBAdapt.h"

// The annotation services B the host creates by name ("KRVTPSServicesBBase") and sees through
// KRVIMBXServicesB by a tie. It has no services of its own and nothing to prepare.
class KRVTPSServicesBBase : public KRVTPSServicesBAdapt {
 public:
  static constexpr const char* ComponentName = "KRVTPSServicesBBase";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSServicesBBase() = default;

  KRVBaseUnknown* GetExtendedServices() override { return nullptr; }
  void PrepareVisu() override {}

 protected:
  ~KRVTPSServicesBBase() override = default;
};
