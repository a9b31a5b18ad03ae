/*
 * Declares a control that turns a press into a notification and keeps no state of its own.
 */
#pragma once

#include "KRVDialog.h"

// A push button: pressing it sends Activate.
class KRV_PLATFORM_API KRVDlgPushButton : public KRVDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgPushButton(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}

  // KRVDialog
  HRESULT Press() override {
    // Send's result is dropped, so a press succeeds even without subscribers.
    Send(Notification::Activate);
    return S_OK;
  }
};
