#pragma once

#include "KRVBaseUnknown.h"

// The host's cleaner: objects made for one interaction (notifications dispatched to
// subscribers) are deleted when the transaction ends, after every subscriber has seen them.
class KRV_PLATFORM_API KRVCleaner {
 public:
  // Takes over the caller's reference on `object` and releases it at the end of the
  // transaction. Journal: "DeleteOnTransactionEnd" (class name).
  static void DeleteOnTransactionEnd(KRVBaseUnknown* object);
};
