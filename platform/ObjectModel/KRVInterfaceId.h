#pragma once

#include <cstdint>
#include <string_view>

// A hash of a name, the same at compile time and at run time.
constexpr std::uint64_t KRVHashName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// An interface identifier: a name and its hash. Two identifiers are the same interface when
// their names are; the hash, computed once where the identifier is made (at compile time for
// an interface's Iid()), decides almost every comparison without reading the names. An
// interface can still be named at run time ("KRVIPrtPart"), as a path cut by interface name
// does.
class KRVInterfaceId {
 public:
  constexpr KRVInterfaceId(std::string_view name) : _Name(name), _Hash(KRVHashName(name)) {}
  constexpr KRVInterfaceId(const char* name) : KRVInterfaceId(std::string_view(name)) {}

  constexpr bool operator==(const KRVInterfaceId& other) const {
    return _Hash == other._Hash && _Name == other._Name;
  }
  constexpr std::string_view Name() const { return _Name; }
  constexpr std::uint64_t Hash() const { return _Hash; }

 private:
  std::string_view _Name;
  std::uint64_t _Hash;
};
