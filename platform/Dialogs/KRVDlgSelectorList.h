#pragma once

#include "KRVDlgLineList.h"

// A choice among lines: a list of lines shown open.
class KRV_PLATFORM_API KRVDlgSelectorList : public KRVDlgLineList {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgSelectorList(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgLineList(parent, name, style) {}
};
