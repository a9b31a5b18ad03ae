#pragma once

#include <new>
#include <utility>

// Allocates an object for a factory of the library: null when memory runs out, whether for
// the object itself or for what its constructor allocates, so no exception reaches the host.
template <class T, class... Args>
T* KRVDfcCreate(Args&&... args) {
  try {
    return new T(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
