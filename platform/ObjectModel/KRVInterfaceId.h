#pragma once

#include <string_view>

// An interface identifier. Identifiers are equal when their names are, so an interface can
// be named at run time ("KRVIPrtPart") as well as through its class.
struct KRVInterfaceId {
  std::string_view _Name;

  constexpr bool operator==(const KRVInterfaceId& other) const { return _Name == other._Name; }
  constexpr std::string_view Name() const { return _Name; }
};
