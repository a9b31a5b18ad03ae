#pragma once

#include <vector>

#include "KRVCallbackManager.h"
#include "KRVFrmWindow.h"

// The frame's layout: its windows, one of them current.
class KRV_PLATFORM_API KRVFrmLayout : public KRVInterface<KRVFrmLayout> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVFrmLayout"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The current layout, or null; borrowed.
  static KRVFrmLayout* GetCurrentLayout();
  // Stand-in control: makes `layout` current (null for none); the frame holds a reference.
  static void SetCurrentLayout(KRVFrmLayout* layout);

  // The current window, or null; borrowed.
  KRVFrmWindow* GetCurrentWindow() const { return _pCurrent.get(); }
  const std::vector<KRVFrmWindow_var>& GetWindows() const { return _Windows; }

  // Adds a window (the layout holds a reference); the first one added becomes current.
  void AddWindow(KRVFrmWindow* window);
  // Makes one of the layout's windows current; a window of another layout is refused.
  bool SetCurrentWindow(KRVFrmWindow* window);

  // The layout's callback manager, where the application's events are dispatched; created on
  // first use, borrowed.
  KRVCallbackManager* GetCallbackManager();

 private:
  std::vector<KRVFrmWindow_var> _Windows;
  KRVFrmWindow_var _pCurrent;
  KRVCallbackManager_var _pCallbackManager;
};

using KRVFrmLayout_var = KRVVar<KRVFrmLayout>;
