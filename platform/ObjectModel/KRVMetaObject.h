#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"
#include "KRVInterfaceId.h"

// Kinds of class descriptors.
enum class KRVClassKind : int {
  Ordinary = 1,         // classes, commands, notifications, components
  HeaderExtension = 2,  // header-specialization extensions
  TypeExtension = 4,    // extensions of host types
};

// The class descriptor: created once per class on first use and never freed.
class KRV_PLATFORM_API KRVMetaObject {
 public:
  KRVMetaObject(std::string_view className, KRVClassKind kind, const KRVMetaObject* base,
                std::vector<std::string> lateTypes, std::string_view framework);

  // An ordinary class that extends nothing.
  static KRVMetaObject Class(std::string_view className, const KRVMetaObject& base,
                             std::string_view framework);

  const char* ClassName() const { return _ClassName.c_str(); }
  KRVClassKind Kind() const { return _Kind; }
  const KRVMetaObject* Base() const { return _pBase; }
  // The late type this class extends: "KRVnull" when it extends nothing; the first of the
  // extended types for an extension of several.
  const char* LateType() const { return _LateTypes.front().c_str(); }
  const std::vector<std::string>& LateTypes() const { return _LateTypes; }
  const char* Framework() const { return _Framework.c_str(); }
  KRVInterfaceId ClassId() const { return KRVInterfaceId{_ClassName}; }

  // True for this class's name and the name of every base.
  bool IsAKindOf(std::string_view name) const;

 private:
  std::string _ClassName;
  KRVClassKind _Kind;
  const KRVMetaObject* _pBase;
  std::vector<std::string> _LateTypes;
  std::string _Framework;
};
