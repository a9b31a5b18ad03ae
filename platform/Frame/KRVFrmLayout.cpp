/*
 * Keeps the frame's current layout and, within each layout, its windows and the current one among
 * them. The first window added becomes current, and later switches are limited to windows already
 * added.
 */
#include "KRVFrmLayout.h"

#include <algorithm>

namespace {
// A function-local static is built on first use, so callers do not depend on the initialization
// order of other globals.
KRVFrmLayout_var& Current() {
  static KRVFrmLayout_var current;
  return current;
}
}  // namespace

const KRVMetaObject& KRVFrmLayout::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmLayout", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVFrmLayout* KRVFrmLayout::GetCurrentLayout() {
  return Current().get();
}

void KRVFrmLayout::SetCurrentLayout(KRVFrmLayout* layout) {
  Current() = KRVFrmLayout_var(layout);
}

void KRVFrmLayout::AddWindow(KRVFrmWindow* window) {
  if (!window) return;
  _Windows.emplace_back(window);
  if (!_pCurrent) _pCurrent = KRVFrmWindow_var(window);
}

bool KRVFrmLayout::SetCurrentWindow(KRVFrmWindow* window) {
  // Windows are compared by pointer. AddWindow keeps null out of the list, so a null window is
  // refused here too.
  bool mine = std::any_of(_Windows.begin(), _Windows.end(),
                          [window](const KRVFrmWindow_var& w) { return w.get() == window; });
  if (!mine) return false;
  _pCurrent = KRVFrmWindow_var(window);
  return true;
}

KRVCallbackManager* KRVFrmLayout::GetCallbackManager() {
  if (!_pCallbackManager)
    _pCallbackManager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("Layout"));
  return _pCallbackManager.get();
}
