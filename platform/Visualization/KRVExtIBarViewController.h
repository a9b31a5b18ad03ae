#pragma once

#include "KRVEventSubscriber.h"
#include "KRVIBarViewController.h"

// The host's adapter for bar-view controllers: a controller derives from it, overrides what
// it reacts to and is answered as KRVIBarViewController through KRVTIEKRVIBarViewController.
// It publishes through its default callback manager. By default nothing happens.
class KRV_PLATFORM_API KRVExtIBarViewController : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  virtual HRESULT OnSelect(KRVBaseUnknown* item);
  virtual HRESULT OnActivate(KRVBaseUnknown* item);

 protected:
  ~KRVExtIBarViewController() override = default;
};
