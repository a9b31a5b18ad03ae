#pragma once

#include "KRVPathElement.h"
#include "KRVStandInObject.h"

// The paths of model objects in the stand-in's tree (the Parent role): how its facets and
// services name an object for a selection or a highlight. Each returns a new path, or null.
class KRV_PLATFORM_API KRVStandInPaths {
 public:
  // The objects from the root of the object's tree down to the object.
  static KRVPathElement* FromRoot(KRVStandInObject& object);
  // The object's path within `context` (a selected path): the context down to its deepest
  // element that is an ancestor of the object (or the object itself), then the object's
  // ancestors below it. From the root when `context` is null; null when the context holds no
  // ancestor of the object.
  static KRVPathElement* Within(KRVStandInObject& object, KRVPathElement* context);
  // The object's path below the part or product that holds its annotation set (the first
  // ancestor with annotation sets); from the root when there is none.
  static KRVPathElement* BelowOwner(KRVStandInObject& object);
};
