#pragma once

#include <algorithm>
#include <vector>

// The host's 1-based lists. Position 1 is the first element; out-of-range reads are the
// caller's fault and are not checked beyond the standard library's own checks in debug builds.
template <class T>
class KRVList1 {
 public:
  int Size() const { return static_cast<int>(_Items.size()); }
  bool IsEmpty() const { return _Items.empty(); }
  T& operator[](int position) { return _Items[static_cast<size_t>(position - 1)]; }
  const T& operator[](int position) const { return _Items[static_cast<size_t>(position - 1)]; }

  void Append(const T& item) { _Items.push_back(item); }
  void Append(const KRVList1& other) {
    _Items.insert(_Items.end(), other._Items.begin(), other._Items.end());
  }
  void InsertAt(int position, const T& item) {
    _Items.insert(_Items.begin() + (position - 1), item);
  }
  void RemovePosition(int position) { _Items.erase(_Items.begin() + (position - 1)); }
  void RemoveAll() { _Items.clear(); }
  // 1-based position of the first equal element, 0 when absent.
  int Locate(const T& item) const {
    auto it = std::find(_Items.begin(), _Items.end(), item);
    return it == _Items.end() ? 0 : static_cast<int>(it - _Items.begin()) + 1;
  }

  auto begin() { return _Items.begin(); }
  auto end() { return _Items.end(); }
  auto begin() const { return _Items.begin(); }
  auto end() const { return _Items.end(); }
  std::vector<T>& Items() { return _Items; }
  const std::vector<T>& Items() const { return _Items; }

 private:
  std::vector<T> _Items;
};
