#pragma once

#include "KRVDialog.h"

// A line of text in a dialog box.
class KRV_PLATFORM_API KRVDlgLabel : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgLabel(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}
  // A label shows its title.
  void SetText(const KRVUnicodeString& text) { SetTitle(text); }
};
