// The model-events facet of model objects: every dispatched event is journaled
// ("ModelEvent", the object's name, the event's description).
#include "KRVIModelEvents.h"
#include "KRVStandInFacet.h"

namespace {

class ModelEvents final : public KRVStandInFacetOf<KRVIModelEvents> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIModelEvents
  HRESULT Dispatch(KRVModelEvent& event) override {
    if (Fails("Dispatch")) return E_FAIL;
    Journal("ModelEvent", event.Describe());
    return S_OK;
  }
  KRVNotificationPublisher* GetPublisher() override { return &_Publisher; }

 private:
  KRVNotificationPublisher _Publisher{Owner().Name()};
};

const KRVStandInFacetRegistration<ModelEvents> g_ModelEvents;

}  // namespace
