/*
 * Stores untyped pointers in a dense array and chains the indexes of those that share a bucket
 * through a parallel array of next links. Find walks one such chain, and Insert, Locate and Remove
 * all start from it. _Elements and _Next stay the same length, and a change of the bucket count
 * means the chains must be rebuilt, as Grow does.
 */
#include "KRVSysSimpleHashTable.h"

#include <cstdint>

KRVSysSimpleHashTable::KRVSysSimpleHashTable(int buckets, HashFunction hash,
                                             CompareFunction compare)
    : _Hash(hash),
      _Compare(compare),
      _Buckets(static_cast<size_t>(buckets > 0 ? buckets : 1), kNone) {}

size_t KRVSysSimpleHashTable::BucketOf(void* element) const {
  return (_Hash ? _Hash(element) : 0u) % _Buckets.size();
}

int KRVSysSimpleHashTable::Find(void* element) const {
  if (!element || !_Compare) return kNone;
  for (int i = _Buckets[BucketOf(element)]; i != kNone; i = _Next[static_cast<size_t>(i)])
    if (_Compare(_Elements[static_cast<size_t>(i)], element) == 0) return i;
  return kNone;
}

int KRVSysSimpleHashTable::Insert(void* element) {
  if (!element || Find(element) != kNone) return 0;
  // Growing comes before the bucket is chosen, because the bucket depends on the bucket count.
  // With 4 buckets, the ninth element makes them 8.
  if (_Elements.size() >= 2 * _Buckets.size()) Grow();
  const size_t bucket = BucketOf(element);
  _Elements.push_back(element);
  _Next.push_back(_Buckets[bucket]);
  _Buckets[bucket] = Size() - 1;
  return 1;
}

void* KRVSysSimpleHashTable::Locate(void* element) const {
  int index = Find(element);
  return index == kNone ? nullptr : _Elements[static_cast<size_t>(index)];
}

void* KRVSysSimpleHashTable::Remove(void* element) {
  const int index = Find(element);
  if (index == kNone) return nullptr;
  void* found = _Elements[static_cast<size_t>(index)];
  // Unchains `at` from its bucket.
  auto unlink = [this](int at) {
    // Walks the links themselves rather than the indexes, so unchaining a bucket's first element
    // needs no special case.
    int* link = &_Buckets[BucketOf(_Elements[static_cast<size_t>(at)])];
    while (*link != at) link = &_Next[static_cast<size_t>(*link)];
    *link = _Next[static_cast<size_t>(at)];
  };
  unlink(index);
  const int last = Size() - 1;
  if (index != last) {
    // The last element takes the freed index.
    unlink(last);
    // The last element had to leave its chain first, while its old slot still held its link.
    // Removing index 1 of 4 moves element 3 to 1 and leaves indexes 0 to 2.
    _Elements[static_cast<size_t>(index)] = _Elements[static_cast<size_t>(last)];
    int& head = _Buckets[BucketOf(_Elements[static_cast<size_t>(index)])];
    _Next[static_cast<size_t>(index)] = head;
    head = index;
  }
  _Elements.pop_back();
  _Next.pop_back();
  return found;
}

void* KRVSysSimpleHashTable::Get(int index) const {
  if (index < 0 || index >= Size()) return nullptr;
  return _Elements[static_cast<size_t>(index)];
}

void KRVSysSimpleHashTable::RemoveAll() {
  _Elements.clear();
  _Next.clear();
  // Keeps the bucket count reached so far.
  _Buckets.assign(_Buckets.size(), kNone);
}

void KRVSysSimpleHashTable::Grow() {
  _Buckets.assign(2 * _Buckets.size(), kNone);
  for (size_t i = 0; i < _Elements.size(); ++i) {
    int& head = _Buckets[BucketOf(_Elements[i])];
    _Next[i] = head;
    head = static_cast<int>(i);
  }
}

unsigned int KRVSimpleHashIt(const void* pointer) {
  auto value = reinterpret_cast<std::uintptr_t>(pointer);
  // Objects are aligned: the low bits carry no information.
  value ^= value >> 17;
  // Addresses within one 16-byte block hash alike; KRVSimpleHashCompare still tells them apart.
  return static_cast<unsigned int>((value >> 4) * 2654435761u);
}

int KRVSimpleHashCompare(const void* pointer1, const void* pointer2) {
  return pointer1 == pointer2 ? 0 : 1;
}
