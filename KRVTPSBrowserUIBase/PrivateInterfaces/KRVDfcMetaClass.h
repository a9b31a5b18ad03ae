#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVMetaObject.h"
#include "KRVTPSBrowserUIBase.h"

// Builds the class descriptors of the library's classes, all of the framework
// "KRVTPSBrowserUIBase". A class keeps the result in a static of its MetaObject():
//
//   const KRVMetaObject& KRVDfuSomeCmd::MetaObject() {
//     static const KRVMetaObject meta =
//         KRVDfcMetaClass::Ordinary("KRVDfuSomeCmd", KRVStateCommand::MetaObject());
//     return meta;
//   }
class KRV_DFC_API KRVDfcMetaClass {
 public:
  // Kind 1: ordinary classes, commands and notifications; they extend nothing ("KRVnull"), so
  // the dictionary entries of such a class answer for objects of that class only.
  static KRVMetaObject Ordinary(std::string_view className, const KRVMetaObject& base);
  // Kind 1, a component the host creates by name: its late type is its own class name.
  static KRVMetaObject Component(std::string_view className, const KRVMetaObject& base);
  // Kind 4: an extension of host types; the dictionary attaches it to each type in order.
  static KRVMetaObject TypeExtension(std::string_view className, const KRVMetaObject& base,
                                     std::vector<std::string> extendedTypes);
  // Kind 2: the header-specialization extension; it extends the command headers of the late
  // type "KRVTPSInheritedFromDrwHeader".
  static KRVMetaObject HeaderExtension(std::string_view className, const KRVMetaObject& base);

  // The late type of the command headers a header-specialization extension extends.
  static constexpr const char* SpecializedHeaderType = "KRVTPSInheritedFromDrwHeader";
};
