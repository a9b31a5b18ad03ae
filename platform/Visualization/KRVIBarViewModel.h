#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVMathPoint.h"
#include "KRVString.h"
#include "KRVTie.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"

// What a bar view shows: its items with their style, icon and help texts, where it is
// anchored in model space and how far from the anchor it is drawn, in pixels.
class KRVIBarViewModel : public KRVInterface<KRVIBarViewModel> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIBarViewModel"}; }
  // Appends the items of the bar of `owner` (the bar view) to `items`.
  virtual HRESULT GetItems(KRVBaseUnknown* owner, KRVListValKRVBaseUnknown_var& items) = 0;
  virtual HRESULT GetItemStyle(KRVBaseUnknown* item, int& style) = 0;
  // `state` is the item's state (0 normal); `name` is left unchanged for an unknown item.
  virtual HRESULT GetIconName(KRVBaseUnknown* item, int state, KRVString& name) = 0;
  virtual HRESULT GetShortHelp(KRVBaseUnknown* item, KRVUnicodeString& text) = 0;
  virtual HRESULT GetHelp(KRVBaseUnknown* item, KRVUnicodeString& text) = 0;
  virtual HRESULT GetBarOffset(KRVMathPoint2Df& offset) = 0;
  virtual HRESULT SetBarOffset(const KRVMathPoint2Df& offset) = 0;
  virtual HRESULT GetBarAnchorPoint(KRVMathPointf& anchor) = 0;
  virtual HRESULT SetBarAnchorPoint(const KRVMathPointf& anchor) = 0;
};

using KRVIBarViewModel_var = KRVVar<KRVIBarViewModel>;

// The tie of KRVIBarViewModel, for an implementation derived from KRVExtIBarViewModel.
template <class Impl>
class KRVTIEKRVIBarViewModel : public KRVTie<KRVIBarViewModel, Impl> {
 public:
  using KRVTie<KRVIBarViewModel, Impl>::KRVTie;

  // KRVIBarViewModel
  HRESULT GetItems(KRVBaseUnknown* owner, KRVListValKRVBaseUnknown_var& items) override {
    return this->Implementation().GetItems(owner, items);
  }
  HRESULT GetItemStyle(KRVBaseUnknown* item, int& style) override {
    return this->Implementation().GetItemStyle(item, style);
  }
  HRESULT GetIconName(KRVBaseUnknown* item, int state, KRVString& name) override {
    return this->Implementation().GetIconName(item, state, name);
  }
  HRESULT GetShortHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override {
    return this->Implementation().GetShortHelp(item, text);
  }
  HRESULT GetHelp(KRVBaseUnknown* item, KRVUnicodeString& text) override {
    return this->Implementation().GetHelp(item, text);
  }
  HRESULT GetBarOffset(KRVMathPoint2Df& offset) override {
    return this->Implementation().GetBarOffset(offset);
  }
  HRESULT SetBarOffset(const KRVMathPoint2Df& offset) override {
    return this->Implementation().SetBarOffset(offset);
  }
  HRESULT GetBarAnchorPoint(KRVMathPointf& anchor) override {
    return this->Implementation().GetBarAnchorPoint(anchor);
  }
  HRESULT SetBarAnchorPoint(const KRVMathPointf& anchor) override {
    return this->Implementation().SetBarAnchorPoint(anchor);
  }
};
