#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVITPSLightVIDAvailability.h"
#include "KRVTPSConditionsBalloonActivated.h"

// What the host asks about annotation balloons and bubble bars: the condition of the headers
// that act on balloons, and whether a selected object can carry a bubble bar (the data
// extension of the light types). The bar itself is the selection controller's.
namespace {

using Type = KRVHostAskRow::Argument::Type;

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfClass(
        "KRVTPSConditionsBalloonActivated", "KRVTPSConditionsBalloonActivated",
        {{"object", Type::Object, "the object the header is for (none: null)", false}},
        "the exported condition of the headers that act on balloons; answers active (0 or "
        "1)",
        [](KRVHostAskCall& call) {
          call.Answer("active", KRVTPSConditionsBalloonActivated(call.Object("object")));
          return S_OK;
        }),
    KRVHostAskRow::OfInterface(
        "KRVITPSLightVIDAvailability", "GetVIDContext", {},
        "asked of a selected object: E_NOINTERFACE when it cannot carry a bubble bar; "
        "answers context (null: none of its own)",
        [](KRVHostAskCall& call) {
          KRVITPSLightVIDAvailability_var availability(call.Target());
          if (!availability) return E_NOINTERFACE;
          KRVBaseUnknown* context = nullptr;
          const HRESULT hr = availability->GetVIDContext(&context);
          call.Answer("context", context);
          if (context) context->Release();
          return hr;
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
