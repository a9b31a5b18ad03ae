#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVPLMModelerEventListenerAdaptor.h"
#include "KRVTPSBrowserUIBase.h"

class KRVDfuAnnotationSetDisplayController;

// Switches on the sets of the set managers a PLM commit creates or modifies, while the annotation
// set display controller shows the sets: the controller registers it with the host's modeler
// event register when it shows them and unregisters it when it hides them. It knows the
// controller weakly: once the controller is gone, events change nothing.
class KRV_DFC_API KRVDfuAnnotationSetDisplayPLMEventListener final
    : public KRVPLMModelerEventListenerAdaptor {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Installs the filter of the events it wants: components (entity 4) created or modified
  // (actions 1 and 4), after the commit (mode 1), in every context. A null controller is
  // reported and installs no filter.
  explicit KRVDfuAnnotationSetDisplayPLMEventListener(KRVDfuAnnotationSetDisplayController* ctrl);

  void StartListening();
  void StopListening();
  bool IsRegistered() const { return _Registered; }

  // KRVIPLMModelerEventListener
  HRESULT ProcessEventList(KRVRawCollPV* events) override;

 protected:
  ~KRVDfuAnnotationSetDisplayPLMEventListener() override;

 private:
  KRVBaseUnknown_WR _Controller;
  bool _Registered = false;
};
