#pragma once

#include "KRVIBarViewModel.h"

// The host's adapter for bar-view models: a model derives from it, overrides what it shows and
// is answered as KRVIBarViewModel through KRVTIEKRVIBarViewModel. By default a bar has no
// items, style 0, no icon or help texts and no offset; the adapter keeps the anchor point.
class KRV_PLATFORM_API KRVExtIBarViewModel : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  virtual HRESULT GetItems(KRVBaseUnknown* owner, KRVListValKRVBaseUnknown_var& items);
  virtual HRESULT GetItemStyle(KRVBaseUnknown* item, int& style);
  virtual HRESULT GetIconName(KRVBaseUnknown* item, int state, KRVString& name);
  virtual HRESULT GetShortHelp(KRVBaseUnknown* item, KRVUnicodeString& text);
  virtual HRESULT GetHelp(KRVBaseUnknown* item, KRVUnicodeString& text);
  virtual HRESULT GetBarOffset(KRVMathPoint2Df& offset);
  virtual HRESULT SetBarOffset(const KRVMathPoint2Df& offset);
  virtual HRESULT GetBarAnchorPoint(KRVMathPointf& anchor);
  virtual HRESULT SetBarAnchorPoint(const KRVMathPointf& anchor);

 protected:
  ~KRVExtIBarViewModel() override = default;

 private:
  KRVMathPointf _AnchorPoint;
};
