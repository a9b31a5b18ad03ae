#pragma once

#include <string>

#include "KRVVar.h"

// A workbench of the application frame, as an access-changed notification names it.
class KRV_PLATFORM_API KRVAfrWorkbench : public KRVInterface<KRVAfrWorkbench> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVAfrWorkbench"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVAfrWorkbench(std::string name) : _Name(std::move(name)) {}
  const std::string& GetName() const { return _Name; }

 private:
  std::string _Name;
};

using KRVAfrWorkbench_var = KRVVar<KRVAfrWorkbench>;
