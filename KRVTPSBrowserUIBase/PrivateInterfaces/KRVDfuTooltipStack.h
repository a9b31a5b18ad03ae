#pragma once

#include "KRVSYPValue.h"

// The stack of a tooltip widget or block, its property "StackItems": what it takes as its
// collection, and how a change of it is announced.
class KRVDfuTooltipStack {
 public:
  static constexpr const char* Property = "StackItems";
  static constexpr const char* CollectionClass = "KRVISYPCollection";

  // True for null and for an object whose styled-widget class is a kind of "KRVISYPCollection".
  static bool Accepts(KRVBaseUnknown* collection);
  // Announces the change of "StackItems" of `widget` through the toolkit's introspection;
  // "Bad Introspectable implementation!" when the widget's is not the toolkit's.
  static void Announce(KRVBaseUnknown* widget);

  // The accessors of the property, for a widget class W with GetStackItems and SetStackItems.
  template <class W>
  static HRESULT Get(KRVBaseUnknown* object, KRVSYPValue& value) {
    auto* widget = dynamic_cast<W*>(object);
    if (!widget) return E_FAIL;
    value = KRVSYPValue(widget->GetStackItems());
    return S_OK;
  }
  template <class W>
  static HRESULT Set(KRVBaseUnknown* object, const KRVSYPValue& value) {
    auto* widget = dynamic_cast<W*>(object);
    if (!widget) return E_FAIL;
    if (!value.IsNull() && !value.Object()) return S_FALSE;
    return widget->SetStackItems(value.Object());
  }
};
