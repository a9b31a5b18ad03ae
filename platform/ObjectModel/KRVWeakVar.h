#pragma once

#include <utility>

#include "KRVVar.h"
#include "KRVWeakBlock.h"

// Weak handle on interface I: does not keep the object alive. It names the object, that is
// its implementation (GetImpl), not the part it was taken through, so one taken through a
// tie, a facet or an extension lasts as long as the object does. Lock gives a strong handle
// on I, or null once the object is dead, while it is being destroyed, or when it does not
// answer I.
template <class I>
class KRVWeakVar {
 public:
  KRVWeakVar() = default;
  KRVWeakVar(std::nullptr_t) {}
  explicit KRVWeakVar(KRVBaseUnknown* object) { Set(object); }
  template <class J>
  KRVWeakVar(const KRVVar<J>& object) {
    Set(object.get());
  }
  KRVWeakVar(const KRVWeakVar& other) : _pBlock(other._pBlock) {
    if (_pBlock) _pBlock->Acquire();
  }
  KRVWeakVar(KRVWeakVar&& other) noexcept : _pBlock(std::exchange(other._pBlock, nullptr)) {}
  KRVWeakVar& operator=(KRVWeakVar other) noexcept {
    std::swap(_pBlock, other._pBlock);
    return *this;
  }
  KRVWeakVar& operator=(KRVBaseUnknown* object) {
    Set(object);
    return *this;
  }
  ~KRVWeakVar() { Set(nullptr); }

  KRVVar<I> Lock() const {
    KRVBaseUnknown* object = _pBlock ? _pBlock->Object() : nullptr;
    if (!object) return nullptr;
    if constexpr (std::is_same_v<I, KRVBaseUnknown>)
      return KRVVar<I>(object);
    else
      return KRVVar<I>(KRVBaseUnknown_var(object));
  }
  // True once the object is dead or being destroyed (or when nothing was named).
  bool Expired() const { return !_pBlock || !_pBlock->Object(); }
  void Reset() { Set(nullptr); }

  // True when both name the same object (or both nothing).
  bool operator==(const KRVWeakVar& other) const { return _pBlock == other._pBlock; }

 private:
  void Set(KRVBaseUnknown* object) {
    if (_pBlock) std::exchange(_pBlock, nullptr)->ReleaseBlock();
    if (object) {
      _pBlock = object->WeakBlock();
      _pBlock->Acquire();
    }
  }

  KRVWeakBlock* _pBlock = nullptr;
};
