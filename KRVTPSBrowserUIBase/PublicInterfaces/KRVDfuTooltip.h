#pragma once

#include "KRVSYPEventArgs.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVVidCtl.h"

class KRV3DMTooltipProvider;

// The styled widget of a whole annotation tooltip: a stack of blocks, one per item provider of
// a tooltip provider. Its look is the style "TooltipMain" of "KRVDfuTooltip.sypstyle", which
// makes the collection of blocks ("StackItems") and raises "TooltipLeave" when the pointer
// leaves the widget: then, unless the pointer is still over it, the viewer's tooltip is hidden.
class KRV_DFC_API KRVDfuTooltip : public KRVVidCtl {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* StyleSheet = "KRVDfuTooltip.sypstyle";

  KRVDfuTooltip();

  // Empties the stack and fills it with one block per item provider of `provider`.
  void SetTooltipProvider(KRV3DMTooltipProvider* provider);
  // The collection of blocks, or null; borrowed.
  KRVBaseUnknown* GetStackItems() const { return _StackItems.get(); }
  // Null, or an object whose styled-widget class is a kind of "KRVISYPCollection"; anything
  // else is ignored (S_FALSE).
  HRESULT SetStackItems(KRVBaseUnknown* collection);

  void OnTooltipLeave(KRVSYPEventArgs* args);

 protected:
  ~KRVDfuTooltip() override;

 private:
  KRVBaseUnknown_var _StackItems;
};

// The builder of the introspection of the widget, registered under
// "KRVDfuTooltipSYPMetaClassBuilder".
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuTooltipSYPMetaClassBuilder(void* argument);
