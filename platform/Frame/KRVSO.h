#pragma once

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

 protected:
  std::vector<KRVBaseUnknown_var> _Elements;
};

using KRVSO_var = KRVVar<KRVSO>;
