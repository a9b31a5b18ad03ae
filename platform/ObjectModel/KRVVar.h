#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "KRVBaseUnknown.h"

// Smart handle on interface I. Copying a handle acquires; converting from a handle of another
// interface queries (and gives null when the object lacks I). A raw pointer says at the call
// site how the handle gets it: `KRVVar<I>::Adopt(p)` takes over a reference the caller holds
// (a new object: `auto v = KRVVar<X>::Adopt(new X);`), `KRVVar<I>(p)` acquires a pointer that
// is only borrowed. There is no implicit conversion from a raw pointer, so
// `KRVVar<X> v = new X;` (a leak: the new reference and the handle's) does not compile.
// Equality compares object identity.
template <class I>
class KRVVar {
 public:
  KRVVar() = default;
  KRVVar(std::nullptr_t) {}
  explicit KRVVar(I* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  KRVVar(const KRVVar& other) : KRVVar(other._p) {}
  KRVVar(KRVVar&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  KRVVar(const KRVVar<J>& other) {
    Query(other.get());
  }
  // Queries any object for I.
  template <class J, class = std::enable_if_t<!std::is_convertible_v<J*, I*>>>
  explicit KRVVar(J* other) {
    Query(other);
  }
  ~KRVVar() { Reset(); }

  KRVVar& operator=(const KRVVar& other) {
    KRVVar(other).Swap(*this);
    return *this;
  }
  KRVVar& operator=(KRVVar&& other) noexcept {
    KRVVar(std::move(other)).Swap(*this);
    return *this;
  }
  KRVVar& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  KRVVar& operator=(const KRVVar<J>& other) {
    KRVVar(other).Swap(*this);
    return *this;
  }

  // Takes over a reference the caller already holds.
  static KRVVar Adopt(I* p) {
    KRVVar v;
    v._p = p;
    return v;
  }
  // Hands the reference over to the caller.
  I* Detach() { return std::exchange(_p, nullptr); }

  I* get() const { return _p; }
  I* operator->() const { return _p; }
  I& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }
  operator I*() const { return _p; }

  // Out-parameter for calls that return an acquired pointer: releases what is held first.
  I** GetAddress() {
    Reset();
    return &_p;
  }

  void Reset() {
    if (_p) std::exchange(_p, nullptr)->Release();
  }
  void Swap(KRVVar& other) noexcept { std::swap(_p, other._p); }

  template <class J>
  bool operator==(const KRVVar<J>& other) const {
    if (!_p || !other.get()) return !_p && !other.get();
    return _p->IsEqual(other.get());
  }
  bool operator==(std::nullptr_t) const { return _p == nullptr; }

 private:
  void Query(KRVBaseUnknown* other) {
    if (!other) return;
    void* p = nullptr;
    if (SUCCEEDED(other->QueryInterface(KRVIid<I>, &p))) _p = static_cast<I*>(p);
  }

  I* _p = nullptr;
};

using KRVBaseUnknown_var = KRVVar<KRVBaseUnknown>;

// Queries `object` for I into a raw acquired pointer, as the host's calls do.
template <class I>
HRESULT KRVQuery(KRVBaseUnknown* object, I** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!object) return E_INVALIDARG;
  void* p = nullptr;
  HRESULT hr = object->QueryInterface(KRVIid<I>, &p);
  if (SUCCEEDED(hr)) *out = static_cast<I*>(p);
  return hr;
}
