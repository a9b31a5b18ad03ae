#pragma once

#include <vector>

#include "KRVISYPCollection.h"
#include "KRVSYPIntrospectable.h"

// The toolkit's collection: the styled-widget class "KRVSYPCollection", a kind of
// "KRVISYPCollection", with the read-only property "Count" ("int").
class KRV_PLATFORM_API KRVSYPCollection final
    : public KRVImplements<KRVSYPIntrospectable, KRVISYPCollection> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVISYPCollection
  int GetCount() override { return static_cast<int>(_Items.size()); }
  KRVBaseUnknown* GetItem(int position) override;
  HRESULT Append(KRVBaseUnknown* item) override;
  HRESULT Empty() override;

 private:
  std::vector<KRVBaseUnknown_var> _Items;
};
