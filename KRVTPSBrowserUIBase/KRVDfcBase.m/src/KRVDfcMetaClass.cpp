/*
 * Builds the meta objects for the kinds of class this library declares, so that each one carries
 * the same framework name. The functions differ in the class kind and in the list of extended
 * types.
 */
#include "KRVDfcMetaClass.h"

KRVMetaObject KRVDfcMetaClass::Ordinary(std::string_view className, const KRVMetaObject& base) {
  return KRVMetaObject::Class(className, base, KRVTPSBrowserUIBaseFramework);
}

// The class stands in its own type list: "X" gets the list {"X"}, which Ordinary does not pass.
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
                                               const KRVMetaObject& base) {
  return KRVMetaObject(className, KRVClassKind::HeaderExtension, &base, {SpecializedHeaderType},
                       KRVTPSBrowserUIBaseFramework);
}
