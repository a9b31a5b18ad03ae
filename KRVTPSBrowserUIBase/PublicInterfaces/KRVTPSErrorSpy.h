#pragma once

#include "KRVCallbackManager.h"
#include "KRVEventSubscriber.h"
#include "KRVString.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVUnicodeString.h"

// Turns the annotation application's error events (KRVTPSErrorEvent, dispatched through the
// current layout's callback manager) into blocking warning boxes. A process-wide singleton
// counted by its holders: the first AddRefErrorSpy creates it, the last ReleaseErrorSpy
// deletes it.
class KRV_DFC_API KRVTPSErrorSpy : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Creates the spy, or counts one more holder.
  static void AddRefErrorSpy();
  // One holder less; the last one deletes the spy. Nothing without a spy.
  static void ReleaseErrorSpy();

  // Copies count nothing and subscribe nowhere: they are not used.
  KRVTPSErrorSpy(const KRVTPSErrorSpy& other);
  KRVTPSErrorSpy& operator=(const KRVTPSErrorSpy& other);

  // The single instance, or null.
  static KRVTPSErrorSpy* TheSpy;

  int _RefCount;
  // The subscription to KRVTPSErrorEvent; 0 when none was made.
  KRVCallback _ErrorEventCB;

 protected:
  // Removes the subscription where it was made, whatever layout is current by now.
  ~KRVTPSErrorSpy() override;

 private:
  // Subscribes to the error events of the current layout, when there is one.
  KRVTPSErrorSpy();

  // Shows the event's message, with its detail when "TPSErrorDiag" is set; code 28 also
  // starts and ends the "Bidon" command.
  void ErrorManagement(KRVCallbackManager* manager, KRVNotification* notification,
                       void* clientData);

  // The manager the subscription was made on.
  KRVCallbackManager_var _pErrorEventManager;
};

// Shows `text` in a blocking warning box titled with the message "Warning.Title" of the
// catalog "KRVTPSWarning", parented to the application frame's main window. Nothing without
// an application frame. The boxes are named "Toto." and a counter that runs for the life of
// the process.
KRV_DFC_API void ShowWarning(KRVUnicodeString text);
// ShowWarning of the message `key` of the catalog "KRVTPSWarning".
KRV_DFC_API void ShowWarningKey(KRVString key);
