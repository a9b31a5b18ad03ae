#pragma once

#include "KRVDialog.h"

// The application frame: the host's main window, parent of the dialog boxes the application
// opens. The main window itself is never listed among the shown dialogs.
class KRV_PLATFORM_API KRVApplicationFrame {
 public:
  // The frame, or null when the host runs without one.
  static KRVApplicationFrame* GetFrame();
  // Borrowed; the frame keeps it.
  KRVDialog* GetMainWindow();
  // Shows the busy cursor until the end of the interaction (journaled "BusyCursor").
  void SetBusyCursor();

  // Stand-in control. Reset destroys the main window and the boxes still parented to it.
  static void SetAvailable(bool available);
  static void Reset();

 private:
  KRVDialog_var _pMainWindow;
};
