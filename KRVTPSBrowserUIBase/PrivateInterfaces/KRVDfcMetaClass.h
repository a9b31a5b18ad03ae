#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVMetaObject.h"

// Builds the class descriptors of the library's classes, all of the framework
// "KRVTPSBrowserUIBase". A class keeps the result in a static of its MetaObject():
//
//   const KRVMetaObject& KRVDfuSomeCmd::MetaObject() {
//     static const KRVMetaObject meta =
//         KRVDfcMetaClass::Ordinary("KRVDfuSomeCmd", KRVStateCommand::MetaObject());
//     return meta;
//   }
class KRVDfcMetaClass {
 public:
  // Kind 1: ordinary classes, commands and notifications; they extend nothing ("KRVnull").
  static KRVMetaObject Ordinary(std::string_view className, const KRVMetaObject& base);
  // Kind 4: extensions of host types, attached to each type in the order given.
  static KRVMetaObject TypeExtension(std::string_view className, const KRVMetaObject& base,
                                     std::vector<std::string> lateTypes);
};
