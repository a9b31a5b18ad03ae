#pragma once

#include <string>

#include "KRVNotification.h"

// What a setting repository sends its subscribers after a modification: the names of the
// modified settings, each followed by a tab.
class KRV_PLATFORM_API KRVSettingNotif : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVSettingNotif(std::string modified) : _Modified(std::move(modified)) {}
  const std::string& GetModifiedSettings() const { return _Modified; }

 private:
  std::string _Modified;
};
