/*
 * Registers the class under KRVDlgDialog, in the KRVFrame module.
 */
#include "KRVFrmDialog.h"

const KRVMetaObject& KRVFrmDialog::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmDialog", KRVDlgDialog::MetaObject(), "KRVFrame");
  return meta;
}
