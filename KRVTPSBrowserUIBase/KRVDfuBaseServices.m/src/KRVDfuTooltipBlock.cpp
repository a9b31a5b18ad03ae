/*
 * Shows one item provider as a stack of item widgets inside the tooltip. It works as the tooltip
 * does one level higher: a collection is set, then SetItemProvider refills it and announces the
 * change once.
 */
#include "KRVDfuTooltipBlock.h"

#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuTooltip.h"
#include "KRVDfuTooltipItem.h"
#include "KRVDfuTooltipStack.h"
#include "KRVISYPCollection.h"

const KRVMetaObject& KRVDfuTooltipBlock::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuTooltipBlock", KRVVidCtl::MetaObject());
  return meta;
}

KRVDfuTooltipBlock::KRVDfuTooltipBlock() = default;

KRVDfuTooltipBlock::~KRVDfuTooltipBlock() = default;

HRESULT KRVDfuTooltipBlock::SetStackItems(KRVBaseUnknown* collection) {
  // S_FALSE still passes a SUCCEEDED test, so a caller must compare with S_OK to notice a refusal.
  if (!KRVDfuTooltipStack::Accepts(collection)) return S_FALSE;
  _StackItems = KRVBaseUnknown_var(collection);
  return S_OK;
}

void KRVDfuTooltipBlock::SetItemProvider(KRVI3DMTooltipItemProvider* itemProvider) {
  if (!_StackItems) SetCustomStyle(KRVDfuTooltip::StyleSheet, "TooltipBlock", "");
  if (!KRVDfuCheckPointer(itemProvider)) return;
  KRVISYPCollection_var collection(_StackItems.get());
  if (!KRVDfuCheckHandler(collection)) return;

  collection->Empty();
  KRVListValKRVBaseUnknown_var items;
  itemProvider->GetTooltipItems(items);
  for (const KRVBaseUnknown_var& entry : items) {
    KRVI3DMTooltipItem_var item(entry.get());
    if (!KRVDfuCheckHandler(item)) continue;
    auto widget = KRVVar<KRVDfuTooltipItem>::Adopt(KRVDfcCreate<KRVDfuTooltipItem>());
    if (!KRVDfuCheckHandler(widget)) continue;
    // The widget gets its item before it joins the collection, so the stack does not receive an
    // empty one.
    widget->SetItem(item);
    collection->Append(widget.get());
  }
  KRVDfuTooltipStack::Announce(this);
}
