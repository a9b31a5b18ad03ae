#include "KRVNotificationDispatcher.h"

const char* KRVNotificationDispatcher::GetConnexion(KRVBaseUnknown*) {
  // One connection per object in the stand-in: its modifications.
  return "KRVModelModifications";
}
