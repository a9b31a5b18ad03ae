#pragma once

#include "KRVI3DMTooltipItemProvider.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVVidCtl.h"

// The styled widget of one block of an annotation tooltip: a stack of items, one per tooltip
// item of an item provider. Its look is the style "TooltipBlock" of "KRVDfuTooltip.sypstyle",
// which makes the collection of items ("StackItems").
class KRV_DFC_API KRVDfuTooltipBlock : public KRVVidCtl {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDfuTooltipBlock();

  // Empties the stack and fills it with one item widget per tooltip item of `itemProvider`.
  void SetItemProvider(KRVI3DMTooltipItemProvider* itemProvider);
  // The collection of items, or null; borrowed.
  KRVBaseUnknown* GetStackItems() const { return _StackItems.get(); }
  // As KRVDfuTooltip::SetStackItems.
  HRESULT SetStackItems(KRVBaseUnknown* collection);

 protected:
  ~KRVDfuTooltipBlock() override;

 private:
  KRVBaseUnknown_var _StackItems;
};

// The builder of the introspection of the widget, registered under
// "KRVDfuTooltipBlockSYPMetaClassBuilder".
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuTooltipBlockSYPMetaClassBuilder(
    void* argument);
