// The model-events facet of model objects: every dispatched event is journaled
// ("ModelEvent", the object's name, the event's description), and so is every child dropped
// ("DropChild", the object's name, the child's).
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
  HRESULT DropChild(KRVBaseUnknown* child) override {
    if (Fails("DropChild")) return E_FAIL;
    auto* object = dynamic_cast<KRVStandInObject*>(child ? child->GetImpl() : nullptr);
    Journal("DropChild",
            object ? object->Name() : std::string(child ? child->ClassName() : "null"));
    return S_OK;
  }

 private:
  KRVNotificationPublisher _Publisher{Owner().Name()};
};

const KRVStandInFacetRegistration<ModelEvents> g_ModelEvents;

}  // namespace
