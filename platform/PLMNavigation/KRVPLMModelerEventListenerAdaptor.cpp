/*
 * Stores the filter that the event register reads back through GetEventFilter at each commit.
 */
#include "KRVPLMModelerEventListenerAdaptor.h"

const KRVMetaObject& KRVPLMModelerEventListenerAdaptor::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class("KRVPLMModelerEventListenerAdaptor",
                                                         KRVBaseUnknown::MetaObject(), "KRVPLM");
  return meta;
}

HRESULT KRVPLMModelerEventListenerAdaptor::SetEventFilter(KRVPLMModelerEventFilter* filter) {
  // The new filter is acquired before the old one is released, so setting the current filter again
  // keeps it alive.
  _pFilter = KRVPLMModelerEventFilter_var(filter);
  return S_OK;
}
