#include "KRVDfcMetaClass.h"

#include "KRVTPSBrowserUIBase.h"

KRVMetaObject KRVDfcMetaClass::Ordinary(std::string_view className, const KRVMetaObject& base) {
  return KRVMetaObject::Class(className, base, KRVTPSBrowserUIBaseFramework);
}
