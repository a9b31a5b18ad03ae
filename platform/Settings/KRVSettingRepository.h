#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "KRVExport.h"
#include "KRVTypes.h"

class KRVNotification;

// A named repository of attributes. Reading an absent attribute (or one of another type)
// leaves the caller's value and answers 0 values read; writing stores the value.
//
// A repository publishes Repository_Modified after every write: its subscribers receive a
// KRVSettingNotif whose text names the modified setting followed by a tab.
class KRV_PLATFORM_API KRVSettingRepository {
 public:
  using Value = std::variant<int, double, bool, std::string>;
  // The host's callback signature: event name, publisher, notification, client data, callback
  // identifier.
  using Callback = std::function<void(const char* event, void* publisher,
                                      KRVNotification* notification, void* data, int identifier)>;

  // The setting repository of that name, or null when the host has none.
  static KRVSettingRepository* GetRepository(std::string_view name);
  // The host's form: the repository of that name opened with an access mode (1: read) and an
  // optional controller, neither of which the stand-in uses; null when the host has none.
  static KRVSettingRepository* GetRepository(std::string_view name, int reserved, int accessMode,
                                             void* controller);
  // The name of the modification event.
  static const char* Repository_Modified();
  // Stand-in control: create (or find) and remove repositories. A removed repository is no
  // longer found, but its memory stays valid, empty and without subscribers, for the life of
  // the process (a new one of the same name is another object).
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
  // The host's form: reads `count` (1) integers into `values`; answers the number read.
  int ReadSetting(const char* attribute, int* values, int count) const;
  HRESULT WriteSetting(const char* attribute, const Value& value);
  bool Has(const char* attribute) const;
  // True when the attribute is there with the type named "int", "double", "bool" or "string".
  bool IsPresent(const char* attribute, const char* type) const;

  // Subscriptions to an event of the repository (Repository_Modified); the identifier, never 0,
  // is what RemoveCallback takes. Removing an unknown identifier does nothing.
  int AddCallback(const char* event, Callback callback, void* data = nullptr);
  void RemoveCallback(int identifier);
  int CallbackCount() const { return static_cast<int>(_Callbacks.size()); }
  // What removal leaves of a repository: no attribute, no subscriber.
  void Retire();
  const std::map<std::string, Value, std::less<>>& Attributes() const { return _Attributes; }

  explicit KRVSettingRepository(std::string name, std::string kind)
      : _Name(std::move(name)), _Kind(std::move(kind)) {}

 protected:
  template <class T>
  int Read(const char* attribute, T& value) const;

  std::string _Name;
  std::string _Kind;  // "setting" or "preference", for the journal
  std::map<std::string, Value, std::less<>> _Attributes;

 private:
  void Notify(const std::string& attribute);

  struct Subscription {
    std::string _Event;
    Callback _Callback;
    void* _pData;
  };
  std::map<int, Subscription> _Callbacks;
  int _NextCallback = 1;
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
