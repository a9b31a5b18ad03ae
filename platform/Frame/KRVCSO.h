#pragma once

#include <functional>
#include <map>
#include <vector>

#include "KRVCallbackManager.h"
#include "KRVSO.h"

// The current selection. Every change notifies the subscribers once: first those of AddCallback,
// then, through the selection's callback manager, the subscribers of KRVCSOChangeNotification
// (the selection is the publisher).
class KRV_PLATFORM_API KRVCSO : public KRVSO {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  void AddElement(KRVBaseUnknown* element) override;
  void RemoveElement(KRVBaseUnknown* element) override;
  void Empty() override;
  // Adds the elements of `so`: add type 0 replaces the selection, 1 adds what is not already
  // selected.
  void AddSO(KRVSO* so, int addType = 1);
  // Replaces the selection in one change.
  void SetElements(const std::vector<KRVBaseUnknown_var>& elements);

  // Selection-change subscriptions: the identifier is what RemoveCallback takes.
  int AddCallback(std::function<void()> callback);
  void RemoveCallback(int identifier);

  // Where the selection publishes KRVCSOChangeNotification; created on first use, borrowed.
  KRVCallbackManager* GetCallbackManager();

 private:
  void Notify();

  std::map<int, std::function<void()>> _Callbacks;
  int _NextCallback = 1;
  KRVCallbackManager_var _pCallbackManager;
};

using KRVCSO_var = KRVVar<KRVCSO>;
