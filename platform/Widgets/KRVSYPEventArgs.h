#pragma once

#include <string>

#include "KRVBaseUnknown_WR.h"

// What an event of a styled widget passes to its handlers: the event's name and the widget that
// raised it.
class KRV_PLATFORM_API KRVSYPEventArgs : public KRVInterface<KRVSYPEventArgs> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVSYPEventArgs"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVSYPEventArgs(const char* eventName, KRVBaseUnknown* source)
      : _EventName(eventName ? eventName : ""), _Source(source) {}

  const std::string& GetEventName() const { return _EventName; }
  // The widget that raised the event, or null once it is gone.
  KRVBaseUnknown_var GetSource() const { return _Source.Lock(); }

 private:
  std::string _EventName;
  KRVBaseUnknown_WR _Source;
};
