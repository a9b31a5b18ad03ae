#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "KRVVar.h"

// A set of selected objects (normally paths), 1-based.
class KRV_PLATFORM_API KRVSO : public KRVInterface<KRVSO> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVSO"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  int GetSize() const { return static_cast<int>(_Elements.size()); }
  // Borrowed pointer to element `position` (1-based), null out of range.
  KRVBaseUnknown* GetElement(int position) const;
  const std::vector<KRVBaseUnknown_var>& Elements() const { return _Elements; }

  virtual void AddElement(KRVBaseUnknown* element);
  virtual void RemoveElement(KRVBaseUnknown* element);
  virtual void Empty();
  bool Contains(KRVBaseUnknown* element) const;

  // Membership: two elements are the same when they are one object, or two paths of the same
  // objects in the same order. The key is equal for the same elements, so that a hash of keys
  // finds members without a walk of the selection; a path is keyed by the objects it holds
  // when the key is taken.
  static bool IsSame(KRVBaseUnknown* a, KRVBaseUnknown* b);
  static std::size_t Key(KRVBaseUnknown* element);

 protected:
  std::vector<KRVBaseUnknown_var> _Elements;
};

using KRVSO_var = KRVVar<KRVSO>;
