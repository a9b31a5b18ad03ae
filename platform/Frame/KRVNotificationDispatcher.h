#pragma once

#include "KRVExport.h"

class KRVBaseUnknown;

// Names the connections of model objects to their subscribers.
class KRV_PLATFORM_API KRVNotificationDispatcher {
 public:
  // The notification name under which `object` sends its modifications.
  static const char* GetConnexion(KRVBaseUnknown* object);
};
