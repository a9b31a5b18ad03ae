#include "KRVDfcMetaClass.h"

#include "KRVTPSBrowserUIBase.h"

KRVMetaObject KRVDfcMetaClass::Ordinary(std::string_view className, const KRVMetaObject& base) {
  return KRVMetaObject::Class(className, base, KRVTPSBrowserUIBaseFramework);
}

KRVMetaObject KRVDfcMetaClass::TypeExtension(std::string_view className, const KRVMetaObject& base,
                                             std::vector<std::string> lateTypes) {
  return KRVMetaObject(className, KRVClassKind::TypeExtension, &base, std::move(lateTypes),
                       KRVTPSBrowserUIBaseFramework);
}
