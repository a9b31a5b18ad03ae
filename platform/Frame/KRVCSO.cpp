#include "KRVCSO.h"

#include <vector>

#include "KRVCSOChangeNotification.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVCSO::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVCSO", KRVSO::MetaObject(), "KRVFrame");
  return meta;
}

void KRVCSO::AddElement(KRVBaseUnknown* element) {
  KRVSO::AddElement(element);
  Notify();
}

void KRVCSO::RemoveElement(KRVBaseUnknown* element) {
  KRVSO::RemoveElement(element);
  Notify();
}

void KRVCSO::Empty() {
  KRVSO::Empty();
  Notify();
}

void KRVCSO::AddSO(KRVSO* so, int addType) {
  KRVJournal::Record("AddSO", "CSO", "type=" + std::to_string(addType));
  if (addType == 0) KRVSO::Empty();
  if (so && addType == 0) {
    for (const KRVBaseUnknown_var& element : so->Elements()) KRVSO::AddElement(element.get());
  } else if (so) {
    // The members in an open-addressed table of their keys, so that adding stays linear in the
    // sizes of both selections. What is added is copied first: `so` may be this selection.
    const std::vector<KRVBaseUnknown_var> adding = so->Elements();
    std::size_t capacity = 16;
    while (capacity < 2 * (_Elements.size() + adding.size())) capacity *= 2;
    struct Slot {
      std::size_t _Key = 0;
      KRVBaseUnknown* _pElement = nullptr;
    };
    std::vector<Slot> slots(capacity);
    const std::size_t mask = capacity - 1;
    // Enters `element` unless a member is the same; false when it is there already.
    auto enter = [&slots, mask](KRVBaseUnknown* element) {
      const std::size_t key = Key(element);
      std::size_t i = key & mask;
      for (; slots[i]._pElement; i = (i + 1) & mask)
        if (slots[i]._Key == key && IsSame(slots[i]._pElement, element)) return false;
      slots[i] = {key, element};
      return true;
    };
    for (const KRVBaseUnknown_var& element : _Elements)
      if (element) enter(element.get());
    for (const KRVBaseUnknown_var& element : adding)
      if (element && enter(element.get())) KRVSO::AddElement(element.get());
  }
  Notify();
}

void KRVCSO::SetElements(const std::vector<KRVBaseUnknown_var>& elements) {
  _Elements = elements;
  Notify();
}

int KRVCSO::AddCallback(std::function<void()> callback) {
  int identifier = _NextCallback++;
  _Callbacks.emplace(identifier, std::move(callback));
  return identifier;
}

void KRVCSO::RemoveCallback(int identifier) {
  _Callbacks.erase(identifier);
}

void KRVCSO::Notify() {
  // A callback may unsubscribe: walk a copy of the identifiers.
  std::vector<int> identifiers;
  for (const auto& [identifier, callback] : _Callbacks) identifiers.push_back(identifier);
  for (int identifier : identifiers)
    if (auto it = _Callbacks.find(identifier); it != _Callbacks.end()) it->second();
  // The notification only when someone listens, so that a selection nobody watches journals
  // no dispatch.
  if (_pCallbackManager && _pCallbackManager->CallbackCount() > 0) {
    auto change = KRVNotification_var::Adopt(new KRVCSOChangeNotification);
    _pCallbackManager->DispatchCallbacks(change.get(), this);
  }
}

KRVCallbackManager* KRVCSO::GetCallbackManager() {
  if (!_pCallbackManager)
    _pCallbackManager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("CSO"));
  return _pCallbackManager.get();
}
