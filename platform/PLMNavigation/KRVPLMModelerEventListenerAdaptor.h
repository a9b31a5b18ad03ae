#pragma once

#include "KRVIPLMModelerEventListener.h"
#include "KRVPLMModelerEventFilter.h"

// The host's base of modeler event listeners: it keeps the listener's filter and processes
// nothing.
class KRV_PLATFORM_API KRVPLMModelerEventListenerAdaptor
    : public KRVInterface<KRVPLMModelerEventListenerAdaptor, KRVIPLMModelerEventListener> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVPLMModelerEventListenerAdaptor"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Installs `filter` (the listener holds a reference; null for none).
  HRESULT SetEventFilter(KRVPLMModelerEventFilter* filter);

  // KRVIPLMModelerEventListener
  HRESULT ProcessEventList(KRVRawCollPV*) override { return S_OK; }
  KRVPLMModelerEventFilter* GetEventFilter() override { return _pFilter.get(); }

 private:
  KRVPLMModelerEventFilter_var _pFilter;
};
