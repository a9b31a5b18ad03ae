#pragma once

#include <cstdint>

// The host's comparison operators for property filters.
enum KRVPropertyOperator : std::int32_t {
  KRVPropertyEqual = 0,
  KRVPropertyNotEqual = 1,
  KRVPropertyLess = 2,
  KRVPropertyLessOrEqual = 3,
  KRVPropertyGreater = 4,
  KRVPropertyGreaterOrEqual = 5,
};
