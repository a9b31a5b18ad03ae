#pragma once

#include <string_view>

#include "KRVVar.h"

// The review module's capping operator: when the host has one, a clipping caps by capping
// parameters; without it, by a capping representation.
class KRVIDriCappingOperator : public KRVInterface<KRVIDriCappingOperator> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDriCappingOperator"}; }
  // Whether the host offers the operator (stand-in control; reset with the platform).
  static KRV_PLATFORM_API void SetOffered(bool offered);
  static KRV_PLATFORM_API bool IsOffered();
};

using KRVIDriCappingOperator_var = KRVVar<KRVIDriCappingOperator>;

// A generic object of the host of late type `lateType`, with what the host gives that type
// (an object of "KRVDbcCappingOperator" answers KRVIDriCappingOperator when it is offered).
KRV_PLATFORM_API KRVBaseUnknown_var KRVCreateGenericObject(std::string_view lateType);
