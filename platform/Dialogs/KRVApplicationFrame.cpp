#include "KRVApplicationFrame.h"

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
  if (!_pMainWindow) _pMainWindow = KRVDialog_var::Adopt(new KRVDialog(nullptr, "MainWindow"));
  return _pMainWindow.get();
}

void KRVApplicationFrame::SetAvailable(bool available) {
  g_Available = available;
}

void KRVApplicationFrame::Reset() {
  Instance()._pMainWindow = nullptr;
  g_Available = true;
}

void KRVApplicationFrame::SetBusyCursor() {
  KRVJournal::Record("BusyCursor", "MainWindow");
}
