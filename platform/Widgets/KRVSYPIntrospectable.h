#pragma once

#include <map>
#include <string>

#include "KRVISYPIntrospectable.h"

// The toolkit's implementation of introspection: the class is the one of the object's class
// name in the metaclass registry, and properties go through its getters and setters.
// DispatchModifyProperty is journaled ("ModifyProperty", class name, property) and counted.
class KRV_PLATFORM_API KRVSYPIntrospectable : public KRVISYPIntrospectable {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVISYPIntrospectable
  const KRVSYPMetaClass* GetMetaClass() override;
  HRESULT GetProperty(const char* name, KRVSYPValue& value) override;
  HRESULT SetProperty(const char* name, const KRVSYPValue& value) override;
  HRESULT DispatchModifyProperty(const char* name) override;

  // How many changes of `name` were announced, for tests and reports.
  int ModifyCount(const char* name) const;

 private:
  std::map<std::string, int, std::less<>> _Modified;
};
