#pragma once

#include "KRVManipulator.h"
#include "KRVNotification.h"

// Sent by a visualization viewer with VIEWER_UPDATE_MANIPULATOR: the manipulator the event
// concerns (may be null) and the event's kind (KRVManipulatorEventKind).
class KRV_PLATFORM_API KRVManipulatorNotification : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVManipulatorNotification(KRVBaseUnknown* manipulator, int eventKind)
      : _pManipulator(manipulator), _EventKind(eventKind) {}

  // Borrowed; null when the event names none.
  KRVBaseUnknown* GetManipulator() const { return _pManipulator.get(); }
  int GetEventKind() const { return _EventKind; }

 private:
  KRVBaseUnknown_var _pManipulator;
  int _EventKind;
};
