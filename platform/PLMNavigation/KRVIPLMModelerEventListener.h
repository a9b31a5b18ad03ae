#pragma once

#include "KRVRawColl.h"
#include "KRVVar.h"

class KRVPLMModelerEventFilter;

// What the modeler event register calls after a commit: the events of the commit that pass
// the listener's filter (KRVPLMModelerEvent pointers, borrowed for the call).
class KRVIPLMModelerEventListener : public KRVInterface<KRVIPLMModelerEventListener> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMModelerEventListener"}; }
  virtual HRESULT ProcessEventList(KRVRawCollPV* events) = 0;
  // The events the listener wants, or null for none; borrowed.
  virtual KRVPLMModelerEventFilter* GetEventFilter() = 0;
};

using KRVIPLMModelerEventListener_var = KRVVar<KRVIPLMModelerEventListener>;
