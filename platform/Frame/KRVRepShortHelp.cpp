/*
 * Describes the short help's class and, when text is shown, keeps it and journals it under the
 * viewer's name.
 */
#include "KRVRepShortHelp.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVRepShortHelp::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVRepShortHelp", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

void KRVRepShortHelp::ShowShortHelp(const KRVUnicodeString& text) {
  _Shown = text;
  KRVJournal::Record("ShowShortHelp", _ViewerName, text.Std());
}
