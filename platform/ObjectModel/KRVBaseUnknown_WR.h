#pragma once

#include "KRVVar.h"
#include "KRVWeakBlock.h"

// A weak reference: does not keep the object alive; locking a dead reference gives null.
class KRVBaseUnknown_WR {
 public:
  KRVBaseUnknown_WR() = default;
  explicit KRVBaseUnknown_WR(KRVBaseUnknown* object) { Set(object); }
  KRVBaseUnknown_WR(const KRVBaseUnknown_WR& other) : _pBlock(other._pBlock) {
    if (_pBlock) _pBlock->Acquire();
  }
  KRVBaseUnknown_WR& operator=(const KRVBaseUnknown_WR& other) {
    KRVBaseUnknown_WR copy(other);
    std::swap(_pBlock, copy._pBlock);
    return *this;
  }
  KRVBaseUnknown_WR& operator=(KRVBaseUnknown* object) {
    Set(object);
    return *this;
  }
  ~KRVBaseUnknown_WR() { Set(nullptr); }

  KRVBaseUnknown_var Lock() const {
    return KRVBaseUnknown_var(_pBlock ? _pBlock->Object() : nullptr);
  }
  bool Expired() const { return !_pBlock || !_pBlock->Object(); }

 private:
  void Set(KRVBaseUnknown* object) {
    if (_pBlock) _pBlock->ReleaseBlock();
    _pBlock = nullptr;
    if (object) {
      _pBlock = object->WeakBlock();
      _pBlock->Acquire();
    }
  }

  KRVWeakBlock* _pBlock = nullptr;
};
