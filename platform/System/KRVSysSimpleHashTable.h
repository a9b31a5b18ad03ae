#pragma once

#include <cstddef>
#include <vector>

#include "KRVExport.h"

// The host's hash table of untyped elements, compared and hashed by the functions it is built
// with. It does not own its elements. An element is found again by any element that compares
// equal to it (the compare function answers 0 for equal elements, like strcmp).
//
// The elements have indexes 0 to Size() - 1 in the order they were inserted; removing an
// element gives its index to the element inserted last. The table starts with the number of
// buckets it is built with and doubles them as it fills, so inserting and locating stay of
// constant cost however many elements it holds.
class KRV_PLATFORM_API KRVSysSimpleHashTable {
 public:
  using HashFunction = unsigned int (*)(void* element);
  using CompareFunction = int (*)(void* element1, void* element2);

  KRVSysSimpleHashTable(int buckets, HashFunction hash, CompareFunction compare);
  KRVSysSimpleHashTable(const KRVSysSimpleHashTable&) = delete;
  KRVSysSimpleHashTable& operator=(const KRVSysSimpleHashTable&) = delete;

  // Inserts `element`: 1 when inserted, 0 when it is null or an equal element is already in.
  int Insert(void* element);
  // The element equal to `element`, or null.
  void* Locate(void* element) const;
  // Removes the element equal to `element` and answers it, or null when there is none.
  void* Remove(void* element);
  // The element at `index` (0-based), or null out of range.
  void* Get(int index) const;
  int Size() const { return static_cast<int>(_Elements.size()); }
  // Forgets every element (it does not destroy them).
  void RemoveAll();

 private:
  static constexpr int kNone = -1;
  size_t BucketOf(void* element) const;
  // Index of the element equal to `element`, or kNone.
  int Find(void* element) const;
  void Grow();

  HashFunction _Hash;
  CompareFunction _Compare;
  std::vector<void*> _Elements;
  std::vector<int> _Next;     // chain of each element's bucket
  std::vector<int> _Buckets;  // first element of each bucket
};

// The host's hash and compare of pointers, for tables keyed by an object's address.
KRV_PLATFORM_API unsigned int KRVSimpleHashIt(const void* pointer);
// 0 when both pointers are the same, non-zero otherwise.
KRV_PLATFORM_API int KRVSimpleHashCompare(const void* pointer1, const void* pointer2);
