/*
 * Turns error events into warning boxes. One spy, counted by AddRefErrorSpy and ReleaseErrorSpy,
 * subscribes to the current layout's callback manager when it is built, and ErrorManagement passes
 * each event's text on to ShowWarning. Each AddRefErrorSpy needs its own ReleaseErrorSpy.
 * ShowWarning and ShowWarningKey can also be called without a spy.
 */
#include "KRVTPSErrorSpy.h"

#include <cstdio>

#include "KRVApplicationFrame.h"
#include "KRVCommand.h"
#include "KRVDfcMetaClass.h"
#include "KRVDlgNotify.h"
#include "KRVEnvironment.h"
#include "KRVFrmLayout.h"
#include "KRVMsgCatalog.h"
#include "KRVTPSErrorEvent.h"

KRVTPSErrorSpy* KRVTPSErrorSpy::TheSpy = nullptr;

namespace {
const char* const kWarningCatalog = "KRVTPSWarning";
// The host style of the warning boxes.
constexpr unsigned int kWarningStyle = 0x100200;
// The error code after which the current command must end.
constexpr int kEndCommandCode = 28;
// Warning boxes shown in this process.
int g_WarningBoxes = 0;
}  // namespace

const KRVMetaObject& KRVTPSErrorSpy::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSErrorSpy", KRVEventSubscriber::MetaObject());
  return meta;
}

// After two calls the count is 2; one release brings it to 1 and keeps the spy, the next brings it
// to 0 and lets it go.
void KRVTPSErrorSpy::AddRefErrorSpy() {
  if (TheSpy)
    ++TheSpy->_RefCount;
  else
    TheSpy = new KRVTPSErrorSpy;
}

void KRVTPSErrorSpy::ReleaseErrorSpy() {
  if (!TheSpy) return;
  if (--TheSpy->_RefCount > 0) return;
  KRVTPSErrorSpy* spy = TheSpy;
  // Cleared before the release, so that TheSpy does not lead to a spy on its way out.
  TheSpy = nullptr;
  spy->Release();
}

KRVTPSErrorSpy::KRVTPSErrorSpy() : _RefCount(1), _ErrorEventCB(0) {
  // Without a current layout the spy exists unsubscribed, and later AddRefErrorSpy calls only
  // raise the count.
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    _pErrorEventManager = KRVCallbackManager_var(layout->GetCallbackManager());
    _ErrorEventCB =
        AddCallback(_pErrorEventManager.get(), KRVTPSErrorEvent::MetaObject().ClassName(),
                    KRVSubscriberMethodOf(&KRVTPSErrorSpy::ErrorManagement));
  }
}

// A copy takes no subscription: its callback id is 0, so its destructor leaves the original's
// callback in place.
KRVTPSErrorSpy::KRVTPSErrorSpy(const KRVTPSErrorSpy& other)
    : KRVEventSubscriber(other), _RefCount(other._RefCount), _ErrorEventCB(0) {}

KRVTPSErrorSpy& KRVTPSErrorSpy::operator=(const KRVTPSErrorSpy& other) {
  _RefCount = other._RefCount;
  return *this;
}

KRVTPSErrorSpy::~KRVTPSErrorSpy() {
  if (_ErrorEventCB != 0 && _pErrorEventManager)
    RemoveCallback(_pErrorEventManager.get(), _ErrorEventCB);
}

void KRVTPSErrorSpy::ErrorManagement(KRVCallbackManager* manager, KRVNotification* notification,
                                     void* clientData) {
  KRVVar<KRVTPSErrorEvent> event(notification);
  // A notification of another type converts to null and is ignored.
  if (!event) return;
  KRVUnicodeString text = event->GetMessage();
  if (KRVGetEnv("TPSErrorDiag")) text.Append("\n").Append(event->GetDetail());
  ShowWarning(text);
  if (event->GetCode() == kEndCommandCode) {
    KRVCommand* command = new KRVCommand("Bidon", 0);
    command->RequestDelayedDestruction();
  }
}

void ShowWarning(KRVUnicodeString text) {
  const KRVUnicodeString title = KRVMsgCatalog::BuildMessage(kWarningCatalog, "Warning.Title");
  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  // With no application frame there is no parent window, so the text is dropped and the counter
  // stays as it was.
  if (!frame) return;
  ++g_WarningBoxes;
  char name[32];
  // The counter gives each box its own name: Toto.1, then Toto.2.
  std::snprintf(name, sizeof name, "Toto.%d", g_WarningBoxes);
  KRVDlgNotify* box = new KRVDlgNotify(frame->GetMainWindow(), name, kWarningStyle);
  box->DisplayBlocked(text, title);
  box->RequestDelayedDestruction();
}

void ShowWarningKey(KRVString key) {
  ShowWarning(KRVMsgCatalog::BuildMessage(kWarningCatalog, key));
}
