#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// Designates an occurrence by a root reference and the chain of instances below it.
class PLMIOmbVirtualObjectDescriptor : public KRVInterface<PLMIOmbVirtualObjectDescriptor> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"PLMIOmbVirtualObjectDescriptor"}; }
  // A new reference; S_FALSE and null when it names none.
  virtual HRESULT GetRootReference(KRVBaseUnknown** reference) = 0;
  // Appends the instances, from the root down.
  virtual HRESULT GetInstances(KRVListValKRVBaseUnknown_var& instances) = 0;
};

using PLMIOmbVirtualObjectDescriptor_var = KRVVar<PLMIOmbVirtualObjectDescriptor>;
