/*
 * Holds typed attributes in named repositories, kept in two separate stores, so a setting and a
 * preference repository may have the same name. Both public classes pass their store to the same
 * helpers, which find, create or take away a repository. A write stores the value, journals it and
 * then calls the subscribers before it returns. Removal empties a repository and moves it to a
 * retired list, which keeps its address valid.
 */
#include "KRVSettingRepository.h"

#include <memory>
#include <sstream>
#include <vector>

#include "KRVJournal.h"
#include "KRVSettingNotif.h"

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

// Repositories taken away keep their memory for the life of the process, emptied and without
// subscribers, as the host's repositories do: a module that kept a pointer to one may still
// remove its subscription from it.
std::vector<std::unique_ptr<KRVSettingRepository>>& Retired() {
  static std::vector<std::unique_ptr<KRVSettingRepository>> retired;
  return retired;
}

// The repository must be moved out before the erase, which would otherwise destroy it. Moving the
// unique_ptr leaves the object at the same address, so pointers held elsewhere still lead to it.
void TakeAway(Store& store, Store::iterator it) {
  it->second->Retire();
  Retired().push_back(std::move(it->second));
  store.erase(it);
}

void TakeAwayAll(Store& store) {
  while (!store.empty()) TakeAway(store, store.begin());
}

KRVSettingRepository* Get(Store& store, std::string_view name) {
  auto it = store.find(name);
  return it == store.end() ? nullptr : it->second.get();
}

// An existing repository comes back with its attributes and subscribers untouched; `kind` counts
// only when a new one is made.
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

// Journal text only: a bool prints as 1 or 0, and a double with the stream's default six
// significant digits, so 0.12345678 appears as 0.123457 while the stored value stays exact.
std::string Format(const KRVSettingRepository::Value& value) {
  std::ostringstream out;
  std::visit([&out](const auto& v) { out << v; }, value);
  return out.str();
}
}  // namespace

KRVSettingRepository* KRVSettingRepository::GetRepository(std::string_view name) {
  return Get(Settings(), name);
}
KRVSettingRepository* KRVSettingRepository::GetRepository(std::string_view name, int, int, void*) {
  return GetRepository(name);
}

const char* KRVSettingRepository::Repository_Modified() {
  return "KRVSettingRepository_Modified";
}

KRVSettingRepository& KRVSettingRepository::Create(std::string_view name) {
  return Make(Settings(), name, "setting");
}
void KRVSettingRepository::Remove(std::string_view name) {
  if (auto it = Settings().find(name); it != Settings().end()) TakeAway(Settings(), it);
}
void KRVSettingRepository::RemoveAll() {
  TakeAwayAll(Settings());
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
  if (auto it = Preferences().find(name); it != Preferences().end()) TakeAway(Preferences(), it);
}
void KRVSysPreferenceRepository::RemoveAll() {
  TakeAwayAll(Preferences());
}
std::vector<std::string> KRVSysPreferenceRepository::Names() {
  return NamesOf(Preferences());
}

// Tries the exact type first, then the widening conversions. A stored int 5 read as double gives
// 5.0 and answers 1; a stored double read as int answers 0 and leaves `value` alone.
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
  // A stored true reads as int 1. The reverse does not hold: a stored int read as bool answers 0.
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

// Fills only the first element, so a `count` of 3 still answers 1 and leaves the other two as they
// were.
int KRVSettingRepository::ReadSetting(const char* attribute, int* values, int count) const {
  if (!values || count < 1) return 0;
  return Read(attribute, values[0]);
}

// The value is stored before Notify runs, so a subscriber that reads the attribute gets the new
// one. The write replaces the old type as well as the old value, and subscribers are called even
// when nothing changed.
HRESULT KRVSettingRepository::WriteSetting(const char* attribute, const Value& value) {
  if (!attribute) return E_INVALIDARG;
  _Attributes[attribute] = value;
  KRVJournal::Record("WriteSetting", _Name, std::string(attribute) + "=" + Format(value));
  Notify(attribute);
  return S_OK;
}

bool KRVSettingRepository::Has(const char* attribute) const {
  return attribute && _Attributes.find(std::string_view(attribute)) != _Attributes.end();
}

bool KRVSettingRepository::IsPresent(const char* attribute, const char* type) const {
  if (!attribute || !type) return false;
  auto it = _Attributes.find(std::string_view(attribute));
  if (it == _Attributes.end()) return false;
  // Indexed by the variant's alternative, so the names must keep the order of Value's types; a
  // type added there needs its name here. The match is exact: a stored int is not present as
  // "double", though ReadSetting converts it.
  static constexpr const char* kTypes[] = {"int", "double", "bool", "string"};
  return std::string_view(kTypes[it->second.index()]) == type;
}

// Identifiers count up from 1 and are not reused after a removal, which leaves 0 free to mean
// refused. The event name is not checked, but Notify calls only subscriptions to
// Repository_Modified.
int KRVSettingRepository::AddCallback(const char* event, Callback callback, void* data) {
  if (!event || !callback) return 0;
  const int identifier = _NextCallback++;
  _Callbacks.emplace(identifier, Subscription{event, std::move(callback), data});
  KRVJournal::Record("AddCallback", _Name, event);
  return identifier;
}

// The identifier counter is left as it is, so an identifier from before matches nothing and
// RemoveCallback with it has no effect.
void KRVSettingRepository::Retire() {
  _Attributes.clear();
  _Callbacks.clear();
}

void KRVSettingRepository::RemoveCallback(int identifier) {
  if (_Callbacks.erase(identifier)) KRVJournal::Record("RemoveCallback", _Name);
}

void KRVSettingRepository::Notify(const std::string& attribute) {
  if (_Callbacks.empty()) return;
  KRVNotification_var notification =
      KRVNotification_var::Adopt(new KRVSettingNotif(attribute + "\t"));
  // A subscriber may unsubscribe: walk the identifiers there when the write was made.
  std::vector<int> identifiers;
  for (const auto& [identifier, subscription] : _Callbacks)
    if (subscription._Event == Repository_Modified()) identifiers.push_back(identifier);
  // Identifiers ascend, so subscribers are called in the order they subscribed. One added during
  // this loop first hears of the next write.
  for (int identifier : identifiers) {
    auto it = _Callbacks.find(identifier);
    // An earlier subscriber may have removed this one, or the whole repository; Retire then leaves
    // the map empty and the remaining identifiers are skipped.
    if (it == _Callbacks.end()) continue;
    // Works on a copy, because a callback that removes its own subscription would otherwise
    // destroy the function while it is running.
    Subscription subscription = it->second;
    subscription._Callback(Repository_Modified(), this, notification.get(), subscription._pData,
                           identifier);
  }
}
