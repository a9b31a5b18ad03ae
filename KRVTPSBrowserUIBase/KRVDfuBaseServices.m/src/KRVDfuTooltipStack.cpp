/*
 * Holds what the tooltip and its blocks share: a check on the class of an offered collection, and
 * the signal that a refilled stack has changed.
 */
#include "KRVDfuTooltipStack.h"

#include "KRVDfuAssert.h"
#include "KRVSYPIntrospectable.h"

bool KRVDfuTooltipStack::Accepts(KRVBaseUnknown* collection) {
  // Null passes, which lets a widget give up its collection.
  if (!collection) return true;
  KRVISYPIntrospectable_var introspectable(collection);
  const KRVSYPMetaClass* meta = introspectable ? introspectable->GetMetaClass() : nullptr;
  return meta && meta->IsAKindOf(CollectionClass);
}

void KRVDfuTooltipStack::Announce(KRVBaseUnknown* widget) {
  KRVISYPIntrospectable_var introspectable(widget);
  auto* toolkit = dynamic_cast<KRVSYPIntrospectable*>(introspectable.get());
  if (!toolkit) {
    KRVDfuAssert::Report(KRVDfuAssert::BoolIsFalse, "Bad Introspectable implementation!", __FILE__,
                         __LINE__);
    return;
  }
  toolkit->DispatchModifyProperty(Property);
}
