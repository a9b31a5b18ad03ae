/*
 * Keeps one application frame for the process and turns workbench and workshop switches into
 * notifications. A switch first stores the new name in KRVFrmContext, then dispatches a
 * notification carrying the workbench name read back from there, so that order must stay. A
 * separate availability flag decides whether GetFrame hands the frame out.
 */
#include "KRVApplicationFrame.h"

#include "KRVAfrAccessChangedNotification.h"
#include "KRVFrmContext.h"
#include "KRVJournal.h"

namespace {
KRVApplicationFrame& Instance() {
  static KRVApplicationFrame frame;
  return frame;
}
bool g_Available = true;
}  // namespace

KRVApplicationFrame* KRVApplicationFrame::GetFrame() {
  return g_Available ? &Instance() : nullptr;
}

KRVDialog* KRVApplicationFrame::GetMainWindow() {
  // Created on first use, and again on the first use after Reset. The window has no parent, so the
  // frame adopts its creation reference.
  if (!_pMainWindow) _pMainWindow = KRVDialog_var::Adopt(new KRVDialog(nullptr, "MainWindow"));
  return _pMainWindow.get();
}

void KRVApplicationFrame::SetAvailable(bool available) {
  g_Available = available;
}

void KRVApplicationFrame::Reset() {
  // Goes through Instance, not GetFrame, so the reset also works while the frame is unavailable.
  Instance()._pMainWindow = nullptr;
  Instance()._Dispatcher.Clear();
  g_Available = true;
}

void KRVApplicationFrame::SetBusyCursor() {
  KRVJournal::Record("BusyCursor", "MainWindow");
}

void KRVApplicationFrame::SwitchWorkbench(const KRVString& name) {
  KRVFrmContext::SetWorkbench(name);
  SendAccessChanged(true);
}

void KRVApplicationFrame::SwitchWorkshop(const KRVString& name) {
  KRVFrmContext::SetWorkshop(name);
  SendAccessChanged(true);
}

void KRVApplicationFrame::SendAccessChangedWithoutWorkbench() {
  SendAccessChanged(false);
}

void KRVApplicationFrame::SendAccessChanged(bool withWorkbench) {
  KRVApplicationFrame* frame = GetFrame();
  if (!frame) return;
  KRVAfrWorkbench_var workbench;
  if (KRVFrmContext* context = KRVFrmContext::GetContext(); withWorkbench && context)
    workbench = KRVAfrWorkbench_var::Adopt(new KRVAfrWorkbench(context->GetWorkbenchName().Std()));
  auto notification = KRVAfrAccessChangedNotification_var::Adopt(
      new KRVAfrAccessChangedNotification(workbench.get()));
  frame->_Dispatcher.Dispatch(KRVAfrAccessChangedNotification::MetaObject().ClassName(),
                              notification.get());
}
