/*
 * Registers the class under KRVDlgLineList, building its meta object on first use.
 */
#include "KRVDlgSelectorList.h"

const KRVMetaObject& KRVDlgSelectorList::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDlgSelectorList", KRVDlgLineList::MetaObject(), "KRVDialogs");
  return meta;
}
