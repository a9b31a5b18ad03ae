#pragma once

#include "KRVDialog.h"

// A frame grouping controls inside a dialog box.
class KRV_PLATFORM_API KRVDlgFrame : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgFrame(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}
};
