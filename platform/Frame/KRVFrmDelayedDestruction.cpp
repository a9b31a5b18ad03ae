/*
 * Holds references handed over by their owners in one process-wide queue and releases them, oldest
 * first, when the queue is run.
 */
#include "KRVFrmDelayedDestruction.h"

#include <deque>

#include "KRVJournal.h"

namespace {
std::deque<KRVBaseUnknown*>& Queue() {
  static std::deque<KRVBaseUnknown*> queue;
  return queue;
}
}  // namespace

void KRVFrmDelayedDestruction::Request(KRVBaseUnknown* object, std::string_view name) {
  if (!object) return;
  KRVJournal::Record("DelayedDestruction", name);
  Queue().push_back(object);
}

void KRVFrmDelayedDestruction::Enqueue(KRVBaseUnknown* object) {
  if (object) Queue().push_back(object);
}

int KRVFrmDelayedDestruction::Run() {
  int released = 0;
  // A destructor run here may queue further objects: take one at a time.
  while (!Queue().empty()) {
    KRVBaseUnknown* object = Queue().front();
    // Removed before the release, so a destructor that runs the queue again does not meet the same
    // entry and release it twice.
    Queue().pop_front();
    object->Release();
    ++released;
  }
  return released;
}

int KRVFrmDelayedDestruction::PendingCount() {
  return static_cast<int>(Queue().size());
}
