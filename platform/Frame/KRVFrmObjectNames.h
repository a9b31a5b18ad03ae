#pragma once

#include <functional>
#include <string>

#include "KRVExport.h"

class KRVBaseUnknown;
class KRVPathElement;

// How the frame names objects and paths in the journal. A scene sets a namer that knows its
// objects' names; without one an object is named by its class.
class KRV_PLATFORM_API KRVFrmObjectNames {
 public:
  using Namer = std::function<std::string(KRVBaseUnknown*)>;

  // Replaces the namer; an empty function restores the default.
  static void SetNamer(Namer namer);
  // The object's name; "null" for a null object.
  static std::string Of(KRVBaseUnknown* object);
  // A path's element names from the top, joined with "/"; a path is named by its elements
  // even when `object` is only given as a base pointer. Any other object: Of(object).
  static std::string OfPath(KRVBaseUnknown* object);
};
