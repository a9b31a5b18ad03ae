/*
 * Creates, fills and ends bag representations, journaling creation, destruction and display
 * changes, while the objects drawn are held weakly.
 */
#include "KRV3DBagRep.h"

#include "KRVJournal.h"

const KRVMetaObject& KRV3DBagRep::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRV3DBagRep", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

KRV3DBagRep* KRV3DBagRep::CreateRep() {
  KRVJournal::Record("CreateRep", "3DBagRep");
  return new KRV3DBagRep;
}

void KRV3DBagRep::Destroy() {
  KRVJournal::Record("DestroyRep", "3DBagRep", _Content);
  _Objects.clear();
  // Comes last, since dropping the creator's reference may delete this bag.
  Release();
}

void KRV3DBagRep::SetContent(std::string name, KRVBaseUnknown* object) {
  _Content = std::move(name);
  // Objects accumulate over calls, whereas the name is replaced by the latest one.
  _Objects.emplace_back(object);
}

std::vector<KRVBaseUnknown_var> KRV3DBagRep::GetContentObjects() const {
  std::vector<KRVBaseUnknown_var> alive;
  // Lock turns each weak reference into a counted one, so the objects returned stay alive while
  // the caller holds them.
  for (const KRVWeakVar<KRVBaseUnknown>& object : _Objects)
    if (KRVBaseUnknown_var held = object.Lock()) alive.push_back(std::move(held));
  return alive;
}

void KRV3DBagRep::SetDisplayProperty(int value) {
  _DisplayProperty = value;
  KRVJournal::Record("SetDisplayProperty", "3DBagRep", std::to_string(value));
}
