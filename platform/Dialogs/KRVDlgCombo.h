#pragma once

#include "KRVDlgLineList.h"

// A choice among lines: a drop-down list of lines.
class KRV_PLATFORM_API KRVDlgCombo : public KRVDlgLineList {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgCombo(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDlgLineList(parent, name, style) {}

  // How many lines the open list shows, and how many characters wide it is.
  void SetVisibleLineCount(int count) { _VisibleLines = count; }
  int GetVisibleLineCount() const { return _VisibleLines; }
  void SetVisibleTextWidth(int characters) { _VisibleWidth = characters; }
  int GetVisibleTextWidth() const { return _VisibleWidth; }

 private:
  int _VisibleLines = 0;
  int _VisibleWidth = 0;
};
