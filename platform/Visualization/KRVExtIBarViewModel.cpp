/*
 * Supplies neutral answers for a bar's model, so a derived model overrides only what it shows. The
 * anchor point is the one value stored here, written and read back by its own pair of methods.
 */
#include "KRVExtIBarViewModel.h"

const KRVMetaObject& KRVExtIBarViewModel::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVExtIBarViewModel", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

HRESULT KRVExtIBarViewModel::GetItems(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var&) {
  // The list is left as it came; with no items, a click at any position fails.
  return S_OK;
}

HRESULT KRVExtIBarViewModel::GetItemStyle(KRVBaseUnknown*, int& style) {
  style = 0;
  return S_OK;
}

HRESULT KRVExtIBarViewModel::GetIconName(KRVBaseUnknown*, int, KRVString&) {
  return S_OK;
}

HRESULT KRVExtIBarViewModel::GetShortHelp(KRVBaseUnknown*, KRVUnicodeString&) {
  return S_OK;
}

HRESULT KRVExtIBarViewModel::GetHelp(KRVBaseUnknown*, KRVUnicodeString&) {
  return S_OK;
}

HRESULT KRVExtIBarViewModel::GetBarOffset(KRVMathPoint2Df& offset) {
  offset = KRVMathPoint2Df();
  return S_OK;
}

HRESULT KRVExtIBarViewModel::SetBarOffset(const KRVMathPoint2Df&) {
  // No offset is stored, so a caller is told rather than misled.
  return E_NOTIMPL;
}

HRESULT KRVExtIBarViewModel::GetBarAnchorPoint(KRVMathPointf& anchor) {
  anchor = _AnchorPoint;
  return S_OK;
}

HRESULT KRVExtIBarViewModel::SetBarAnchorPoint(const KRVMathPointf& anchor) {
  _AnchorPoint = anchor;
  return S_OK;
}
