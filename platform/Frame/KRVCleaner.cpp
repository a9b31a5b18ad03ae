/*
 * Journals the object's class name before queueing it, as Enqueue takes over the caller's
 * reference.
 */
#include "KRVCleaner.h"

#include "KRVFrmDelayedDestruction.h"
#include "KRVJournal.h"

void KRVCleaner::DeleteOnTransactionEnd(KRVBaseUnknown* object) {
  if (!object) return;
  KRVJournal::Record("DeleteOnTransactionEnd", object->ClassName());
  KRVFrmDelayedDestruction::Enqueue(object);
}
