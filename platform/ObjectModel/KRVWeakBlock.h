#pragma once

#include "KRVExport.h"

class KRVBaseUnknown;

// Control block shared by an object and its weak references.
class KRV_PLATFORM_API KRVWeakBlock {
 public:
  explicit KRVWeakBlock(KRVBaseUnknown* object) : _pObject(object) {}
  KRVBaseUnknown* Object() const { return _pObject; }
  void Acquire() { ++_Count; }
  void ReleaseBlock();
  void ObjectDied();

 private:
  KRVBaseUnknown* _pObject;
  unsigned long _Count = 1;  // the object's own hold
};
