#include "KRVDfcMetaClass.h"

#include "KRVTPSBrowserUIBase.h"

KRVMetaObject KRVDfcMetaClass::Ordinary(std::string_view className, const KRVMetaObject& base) {
  return KRVMetaObject(className, KRVClassKind::Ordinary, &base, {"KRVnull"},
                       KRVTPSBrowserUIBaseFramework);
}

KRVMetaObject KRVDfcMetaClass::Component(std::string_view className, const KRVMetaObject& base) {
  return KRVMetaObject(className, KRVClassKind::Ordinary, &base, {std::string(className)},
                       KRVTPSBrowserUIBaseFramework);
}

KRVMetaObject KRVDfcMetaClass::TypeExtension(std::string_view className, const KRVMetaObject& base,
                                             std::vector<std::string> extendedTypes) {
  return KRVMetaObject(className, KRVClassKind::TypeExtension, &base, std::move(extendedTypes),
                       KRVTPSBrowserUIBaseFramework);
}

KRVMetaObject KRVDfcMetaClass::HeaderExtension(std::string_view className,
                                               const KRVMetaObject& base,
                                               std::string_view extendedType) {
  return KRVMetaObject(className, KRVClassKind::HeaderExtension, &base, {std::string(extendedType)},
                       KRVTPSBrowserUIBaseFramework);
}
