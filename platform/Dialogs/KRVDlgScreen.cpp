/*
 * Keeps two process-wide lists, the windows on screen and the log of blocked boxes, which the
 * toolkit fills and callers read.
 */
#include "KRVDlgScreen.h"

#include <algorithm>

#include "KRVDialog.h"

namespace {
std::vector<KRVDialog*>& Windows() {
  static std::vector<KRVDialog*> windows;
  return windows;
}
std::vector<KRVDlgScreen::BlockedBox>& Boxes() {
  static std::vector<KRVDlgScreen::BlockedBox> boxes;
  return boxes;
}
}  // namespace

std::vector<KRVDialog*> KRVDlgScreen::Shown() {
  return Windows();
}

KRVDialog* KRVDlgScreen::FindShown(const std::string& name) {
  auto& windows = Windows();
  // Searched from the back, because the window shown last stands at the end.
  auto it = std::find_if(windows.rbegin(), windows.rend(),
                         [&](KRVDialog* w) { return w->GetName() == name; });
  return it == windows.rend() ? nullptr : *it;
}

const std::vector<KRVDlgScreen::BlockedBox>& KRVDlgScreen::BlockedBoxes() {
  return Boxes();
}

void KRVDlgScreen::ClearBlockedBoxes() {
  Boxes().clear();
}

void KRVDlgScreen::WindowShown(KRVDialog* window) {
  // Removing it first keeps each window listed once: A, B, then A again gives B, A.
  WindowHidden(window);
  Windows().push_back(window);
}

void KRVDlgScreen::WindowHidden(KRVDialog* window) {
  std::erase(Windows(), window);
}

void KRVDlgScreen::BoxBlocked(BlockedBox box) {
  Boxes().push_back(std::move(box));
}
