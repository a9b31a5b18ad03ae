#pragma once

#include "KRVDialog.h"

// A dialog box: a window of its own with the standard buttons OK, Apply, Cancel and the
// window's close. The user's press of one of them is the matching notification.
class KRV_PLATFORM_API KRVDlgDialog : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgDialog(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}

  bool IsWindow() const override { return true; }
};
