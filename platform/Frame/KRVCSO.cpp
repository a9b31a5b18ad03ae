#include "KRVCSO.h"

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
  if (so)
    for (const KRVBaseUnknown_var& element : so->Elements())
      if (addType == 0 || !Contains(element.get())) KRVSO::AddElement(element.get());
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
}
