#include "KRVHSO.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVHSO::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVHSO", KRVSO::MetaObject(), "KRVFrame");
  return meta;
}

void KRVHSO::AddElement(KRVBaseUnknown* element) {
  KRVSO::AddElement(element);
  EndAddElements();
}

void KRVHSO::Empty() {
  KRVSO::Empty();
  KRVJournal::Record("Empty", "HSO");
}

void KRVHSO::EndAddElements() {
  ++_Notifications;
  KRVJournal::Record("EndAddElements", "HSO", std::to_string(GetSize()));
}
