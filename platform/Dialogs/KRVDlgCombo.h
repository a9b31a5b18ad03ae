#pragma once

#include "KRVDlgLineList.h"

// A choice among lines: a drop-down list of lines.
class KRV_PLATFORM_API KRVDlgCombo : public KRVDlgLineList {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgCombo(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgLineList(parent, name, style) {}
};
