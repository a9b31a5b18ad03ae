#pragma once

#include <functional>
#include <map>
#include <vector>

#include "KRVSO.h"

// The current selection. Every change notifies the subscribers once.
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

 private:
  void Notify();

  std::map<int, std::function<void()>> _Callbacks;
  int _NextCallback = 1;
};

using KRVCSO_var = KRVVar<KRVCSO>;
