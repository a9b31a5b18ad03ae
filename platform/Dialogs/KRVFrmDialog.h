/*
 * Gives KRVDlgDialog a type of its own for the application frame, adding a meta object and no
 * other behaviour.
 */
#pragma once

#include "KRVDlgDialog.h"

// A dialog box of the application frame.
class KRV_PLATFORM_API KRVFrmDialog : public KRVDlgDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVFrmDialog(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgDialog(parent, name, style) {}
};
