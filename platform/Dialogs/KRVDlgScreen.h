#pragma once

#include <string>
#include <vector>

#include "KRVExport.h"

class KRVDialog;

// What the user sees of the dialog toolkit: the windows on screen, in the order they were
// shown, and the log of blocking notification boxes (they are answered at once, so they are
// never on screen afterwards).
class KRV_PLATFORM_API KRVDlgScreen {
 public:
  struct BlockedBox {
    std::string _Name;
    std::string _Parent;  // the parent's name; "" without a parent
    unsigned int _Style;  // the host style bits the box was created with
    std::string _Title;
    std::string _Text;
    std::string _Answer;  // the button that closed it
  };

  // Borrowed pointers to the visible windows.
  static std::vector<KRVDialog*> Shown();
  // The visible window of that name shown last, or null.
  static KRVDialog* FindShown(const std::string& name);
  static const std::vector<BlockedBox>& BlockedBoxes();
  static void ClearBlockedBoxes();

  // Kept by the toolkit itself.
  static void WindowShown(KRVDialog* window);
  static void WindowHidden(KRVDialog* window);
  static void BoxBlocked(BlockedBox box);
};
