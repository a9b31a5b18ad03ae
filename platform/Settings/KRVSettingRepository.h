#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "KRVExport.h"
#include "KRVTypes.h"

// A named repository of attributes. Reading an absent attribute (or one of another type)
// leaves the caller's value and answers 0 values read; writing stores the value.
class KRV_PLATFORM_API KRVSettingRepository {
 public:
  using Value = std::variant<int, double, bool, std::string>;

  // The setting repository of that name, or null when the host has none.
  static KRVSettingRepository* GetRepository(std::string_view name);
  // Stand-in control: create (or find) and remove repositories.
  static KRVSettingRepository& Create(std::string_view name);
  static void Remove(std::string_view name);
  static void RemoveAll();
  static std::vector<std::string> Names();

  const std::string& Name() const { return _Name; }

  // Each returns the number of values read (1) or 0 when the attribute is absent.
  int ReadSetting(const char* attribute, int& value) const;
  int ReadSetting(const char* attribute, double& value) const;
  int ReadSetting(const char* attribute, bool& value) const;
  int ReadSetting(const char* attribute, std::string& value) const;
  HRESULT WriteSetting(const char* attribute, const Value& value);
  bool Has(const char* attribute) const;
  const std::map<std::string, Value, std::less<>>& Attributes() const { return _Attributes; }

  explicit KRVSettingRepository(std::string name, std::string kind)
      : _Name(std::move(name)), _Kind(std::move(kind)) {}

 protected:
  template <class T>
  int Read(const char* attribute, T& value) const;

  std::string _Name;
  std::string _Kind;  // "setting" or "preference", for the journal
  std::map<std::string, Value, std::less<>> _Attributes;
};

// The host's preference repositories: the same attribute store, another namespace.
class KRV_PLATFORM_API KRVSysPreferenceRepository {
 public:
  static KRVSettingRepository* GetPreferenceRepository(std::string_view name);
  static KRVSettingRepository& Create(std::string_view name);
  static void Remove(std::string_view name);
  static void RemoveAll();
  static std::vector<std::string> Names();
};
