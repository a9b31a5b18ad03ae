#pragma once

#include "KRVModelEvent.h"
#include "KRVNotificationPublisher.h"

// Where a model object announces its modifications.
class KRVIModelEvents : public KRVInterface<KRVIModelEvents> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIModelEvents"}; }
  virtual HRESULT Dispatch(KRVModelEvent& event) = 0;
  // Where the object's modifications are sent as notifications (KRVModify), under the name
  // KRVNotificationDispatcher::GetConnexion gives; borrowed, lives as long as the object.
  virtual KRVNotificationPublisher* GetPublisher() = 0;
  // The object no longer holds `child` in its visualization.
  virtual HRESULT DropChild(KRVBaseUnknown* child) = 0;
};

using KRVIModelEvents_var = KRVVar<KRVIModelEvents>;
