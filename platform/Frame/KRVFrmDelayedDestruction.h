#pragma once

#include <string_view>

#include "KRVBaseUnknown.h"

// The frame's delayed destruction: objects that must not die in the middle of the current
// user interaction (a command ending inside its own action, the agents of a command being
// destroyed) hand their owner's reference to this queue, which releases it at the end of the
// transaction. The end of the outermost transaction (KRVFrmTransaction) runs the queue.
class KRV_PLATFORM_API KRVFrmDelayedDestruction {
 public:
  // Takes over one reference on `object` (the caller gives its own up). `name` is what the
  // journal shows ("DelayedDestruction").
  static void Request(KRVBaseUnknown* object, std::string_view name);
  // The same, without a journal entry, for the frame's other end-of-transaction deletions.
  static void Enqueue(KRVBaseUnknown* object);
  // Releases every queued reference, also those queued by the destructors it runs, in
  // request order. Returns the number of references released.
  static int Run();
  static int PendingCount();
};
