#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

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

  // Different hashes decide at once; equal ones are confirmed by the names (at once when both
  // name the same storage, as an interface's own identifier does).
  constexpr bool operator==(const KRVInterfaceId& other) const {
    if (_Hash != other._Hash) return false;
    if (!std::is_constant_evaluated() && _Name.data() == other._Name.data())
      return _Name.size() == other._Name.size();
    return _Name == other._Name;
  }
  constexpr std::string_view Name() const { return _Name; }
  constexpr std::uint64_t Hash() const { return _Hash; }

  // An identifier whose name is stored for the life of the process (an interface's constant,
  // KRVIid<I>): a table may remember where its name is and recognise it by that address.
  constexpr bool IsStatic() const { return _Static; }
  static constexpr KRVInterfaceId Static(KRVInterfaceId id) {
    id._Static = true;
    return id;
  }

 private:
  std::string_view _Name;
  std::uint64_t _Hash;
  bool _Static = false;
};

// The identifier of interface I as a constant: its hash is computed once, at compile time,
// where a call of I::Iid() outside a constant expression would hash the name on every query.
template <class I>
inline constexpr KRVInterfaceId KRVIid = KRVInterfaceId::Static(I::Iid());
