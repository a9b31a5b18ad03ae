#pragma once

#include "KRVSYPMetaClass.h"

// Declares one styled-widget class of a module. A module registers its builder in the command
// dictionary under the class name followed by "SYPMetaClassBuilder"; the registry creates the
// builder the first time the class is looked up.
class KRVISYPMetaClassBuilder : public KRVInterface<KRVISYPMetaClassBuilder> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVISYPMetaClassBuilder"}; }
  virtual HRESULT BuildMetaClass(KRVSYPMetaClass& meta) = 0;
};
