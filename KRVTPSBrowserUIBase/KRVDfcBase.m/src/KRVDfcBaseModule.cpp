#include "KRVTPSBrowserUIBase.h"

// The module marker: the host calls it to tell that the library is a module of its own.
extern "C" KRV_DFC_API int KRVDfcBaseModule() {
  return 1;
}
