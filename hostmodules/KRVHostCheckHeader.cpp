#include "KRVHostCheckHeader.h"

#include "KRVDfuHeaderCheckCSO.h"

KRVCommandHeader* KRVHostMakeCheckHeader(const char* workshop) {
  // The workbench's headers are check buttons without a style of their own.
  return new KRVDfuHeaderCheckCSO(workshop ? workshop : "", 0);
}
