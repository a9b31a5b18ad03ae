#pragma once

#include "KRVDialog.h"
#include "KRVNotificationPublisher.h"
#include "KRVString.h"

// The application frame: the host's main window, parent of the dialog boxes the application
// opens, and its dispatcher, which sends a KRVAfrAccessChangedNotification (under that class
// name) after each change of workbench or workshop. The main window itself is never listed
// among the shown dialogs.
class KRV_PLATFORM_API KRVApplicationFrame {
 public:
  // The frame, or null when the host runs without one.
  static KRVApplicationFrame* GetFrame();
  // Borrowed; the frame keeps it.
  KRVDialog* GetMainWindow();
  // Shows the busy cursor until the end of the interaction (journaled "BusyCursor").
  void SetBusyCursor();
  // Borrowed; the frame keeps it.
  KRVNotificationPublisher& GetDispatcher() { return _Dispatcher; }

  // Stand-in control: the user switches workbench or workshop. The context changes, then the
  // dispatcher tells of it, naming the current workbench; without a frame only the context
  // changes.
  static void SwitchWorkbench(const KRVString& name);
  static void SwitchWorkshop(const KRVString& name);
  // Stand-in control: an access change that names no workbench (the context stays).
  static void SendAccessChangedWithoutWorkbench();

  // Stand-in control. Reset destroys the main window and the boxes still parented to it.
  static void SetAvailable(bool available);
  static void Reset();

 private:
  static void SendAccessChanged(bool withWorkbench);

  KRVDialog_var _pMainWindow;
  KRVNotificationPublisher _Dispatcher{"FrameDispatcher"};
};
