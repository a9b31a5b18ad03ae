#include "KRVSettingRepository.h"

#include <memory>
#include <sstream>

#include "KRVJournal.h"

namespace {
using Store = std::map<std::string, std::unique_ptr<KRVSettingRepository>, std::less<>>;

Store& Settings() {
  static Store store;
  return store;
}
Store& Preferences() {
  static Store store;
  return store;
}

KRVSettingRepository* Get(Store& store, std::string_view name) {
  auto it = store.find(name);
  return it == store.end() ? nullptr : it->second.get();
}

KRVSettingRepository& Make(Store& store, std::string_view name, const char* kind) {
  auto it = store.find(name);
  if (it == store.end())
    it = store
             .emplace(std::string(name),
                      std::make_unique<KRVSettingRepository>(std::string(name), kind))
             .first;
  return *it->second;
}

std::vector<std::string> NamesOf(const Store& store) {
  std::vector<std::string> names;
  for (const auto& [name, repo] : store) names.push_back(name);
  return names;
}

std::string Format(const KRVSettingRepository::Value& value) {
  std::ostringstream out;
  std::visit([&out](const auto& v) { out << v; }, value);
  return out.str();
}
}  // namespace

KRVSettingRepository* KRVSettingRepository::GetRepository(std::string_view name) {
  return Get(Settings(), name);
}
KRVSettingRepository& KRVSettingRepository::Create(std::string_view name) {
  return Make(Settings(), name, "setting");
}
void KRVSettingRepository::Remove(std::string_view name) {
  if (auto it = Settings().find(name); it != Settings().end()) Settings().erase(it);
}
void KRVSettingRepository::RemoveAll() {
  Settings().clear();
}
std::vector<std::string> KRVSettingRepository::Names() {
  return NamesOf(Settings());
}

KRVSettingRepository* KRVSysPreferenceRepository::GetPreferenceRepository(std::string_view name) {
  return Get(Preferences(), name);
}
KRVSettingRepository& KRVSysPreferenceRepository::Create(std::string_view name) {
  return Make(Preferences(), name, "preference");
}
void KRVSysPreferenceRepository::Remove(std::string_view name) {
  if (auto it = Preferences().find(name); it != Preferences().end()) Preferences().erase(it);
}
void KRVSysPreferenceRepository::RemoveAll() {
  Preferences().clear();
}
std::vector<std::string> KRVSysPreferenceRepository::Names() {
  return NamesOf(Preferences());
}

template <class T>
int KRVSettingRepository::Read(const char* attribute, T& value) const {
  if (!attribute) return 0;
  auto it = _Attributes.find(std::string_view(attribute));
  if (it == _Attributes.end()) return 0;
  if (const T* stored = std::get_if<T>(&it->second)) {
    value = *stored;
    return 1;
  }
  // Numbers read across int and double, as a repository of the host converts them.
  if constexpr (std::is_same_v<T, double>) {
    if (const int* stored = std::get_if<int>(&it->second)) {
      value = *stored;
      return 1;
    }
  }
  if constexpr (std::is_same_v<T, int>) {
    if (const bool* stored = std::get_if<bool>(&it->second)) {
      value = *stored ? 1 : 0;
      return 1;
    }
  }
  return 0;
}

int KRVSettingRepository::ReadSetting(const char* attribute, int& value) const {
  return Read(attribute, value);
}
int KRVSettingRepository::ReadSetting(const char* attribute, double& value) const {
  return Read(attribute, value);
}
int KRVSettingRepository::ReadSetting(const char* attribute, bool& value) const {
  return Read(attribute, value);
}
int KRVSettingRepository::ReadSetting(const char* attribute, std::string& value) const {
  return Read(attribute, value);
}

HRESULT KRVSettingRepository::WriteSetting(const char* attribute, const Value& value) {
  if (!attribute) return E_INVALIDARG;
  _Attributes[attribute] = value;
  KRVJournal::Record("WriteSetting", _Name, std::string(attribute) + "=" + Format(value));
  return S_OK;
}

bool KRVSettingRepository::Has(const char* attribute) const {
  return attribute && _Attributes.find(std::string_view(attribute)) != _Attributes.end();
}
