#pragma once

#include "KRVListValKRVString.h"
#include "KRVListValKRVUnicodeString.h"
#include "KRVVar.h"

// The host's adapter base for implementations of KRVIHuxTooltip handed out through a tie: the
// same operations in the same order, with defaults. A tooltip has no image and no value
// separator (S_FALSE, outputs left empty) unless it says otherwise; it is one block; the
// other operations answer E_NOTIMPL.
class KRV_PLATFORM_API KRVAdapterHuxTooltip : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  virtual HRESULT GetImage(KRVString& image);
  virtual HRESULT GetDisplayInfo(KRVListValKRVUnicodeString& lines);
  virtual HRESULT GetHyperLinks(KRVListValKRVString& identifiers,
                                KRVListValKRVUnicodeString& texts);
  virtual HRESULT GetHyperLinkTooltip(const KRVString& identifier, KRVUnicodeString& text);
  virtual HRESULT OnSelectHyperLink(const KRVString& identifier);
  virtual HRESULT GetValueSeparator(KRVUnicodeString& separator);
  virtual HRESULT GetCount(int& count);
  virtual HRESULT GetImages(KRVString& image, const int& index);
  virtual HRESULT GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int& index);
  virtual HRESULT GetHypersLinks(KRVListValKRVString& identifiers,
                                 KRVListValKRVUnicodeString& texts, const int& index);

 protected:
  KRVAdapterHuxTooltip() = default;
  ~KRVAdapterHuxTooltip() override = default;
};
