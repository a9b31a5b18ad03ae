/*
 * Supplies default answers for a tooltip so that a derived class overrides just what it offers.
 * The calls that take a block index drop it and forward to their counterparts without one, which
 * matches the single block that GetCount reports.
 */
#include "KRVAdapterHuxTooltip.h"

const KRVMetaObject& KRVAdapterHuxTooltip::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVAdapterHuxTooltip", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}

HRESULT KRVAdapterHuxTooltip::GetImage(KRVString&) {
  return S_FALSE;
}

HRESULT KRVAdapterHuxTooltip::GetDisplayInfo(KRVListValKRVUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT KRVAdapterHuxTooltip::GetHyperLinks(KRVListValKRVString&, KRVListValKRVUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT KRVAdapterHuxTooltip::GetHyperLinkTooltip(const KRVString&, KRVUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT KRVAdapterHuxTooltip::OnSelectHyperLink(const KRVString&) {
  return E_NOTIMPL;
}

HRESULT KRVAdapterHuxTooltip::GetValueSeparator(KRVUnicodeString&) {
  return S_FALSE;
}

HRESULT KRVAdapterHuxTooltip::GetCount(int& count) {
  count = 1;
  return S_OK;
}

// The forwarded call is virtual, so overriding GetImage alone also changes the answer here. A
// class that reports several blocks has to override the indexed calls to tell them apart.
HRESULT KRVAdapterHuxTooltip::GetImages(KRVString& image, const int&) {
  return GetImage(image);
}

HRESULT KRVAdapterHuxTooltip::GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int&) {
  return GetDisplayInfo(lines);
}

HRESULT KRVAdapterHuxTooltip::GetHypersLinks(KRVListValKRVString& identifiers,
                                             KRVListValKRVUnicodeString& texts, const int&) {
  return GetHyperLinks(identifiers, texts);
}
