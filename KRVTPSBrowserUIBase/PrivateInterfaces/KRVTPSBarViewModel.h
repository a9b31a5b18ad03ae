#pragma once

#include "KRVExtIBarViewModel.h"
#include "KRVTPSBrowserUIBase.h"

// The model of the bubble bar: one item, the hide/show swap, with its icon and help texts
// (catalog "KRVTPSBubbleBar"). Answered as KRVIBarViewModel through a tie.
class KRV_DFC_API KRVTPSBarViewModel : public KRVExtIBarViewModel {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSBarViewModel();

  // KRVIBarViewModel
  // Every item that is set.
  HRESULT GetItems(KRVBaseUnknown* owner, KRVListValKRVBaseUnknown_var& items) override;
  // 2 for every item.
  HRESULT GetItemStyle(KRVBaseUnknown* item, int& style) override;
  // "normal\I_SwapHideShow.bmp" for the hide/show item; other items are left unchanged.
  HRESULT GetIconName(KRVBaseUnknown* item, int state, KRVString& name) override;
  HRESULT GetShortHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override;
  HRESULT GetHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override;
  HRESULT GetBarOffset(KRVMathPoint2Df& offset) override;
  HRESULT SetBarOffset(const KRVMathPoint2Df& offset) override;

  // The hide/show item; borrowed.
  KRVBaseUnknown* GetHideShowItem() const { return _HideShowItem.get(); }

 protected:
  ~KRVTPSBarViewModel() override = default;

 private:
  KRVListValKRVBaseUnknown_var _Items;
  KRVMathPoint2Df _Offset;
  // A plain command named "LightTPSHideShowVIDContext": the button's identity only.
  KRVBaseUnknown_var _HideShowItem;
};
