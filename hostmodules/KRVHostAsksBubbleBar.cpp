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
    {._Of = "KRVTPSConditionsBalloonActivated",
     ._OfObject = false,
     ._Operation = "KRVTPSConditionsBalloonActivated",
     ._Arguments = {{"object", Type::Object, "the object the header is for (none: null)", false}},
     ._Doc = "the exported condition of the headers that act on balloons; answers active (0 or "
             "1)",
     ._Call =
         [](KRVHostAskCall& call) {
           call.Answer("active", KRVTPSConditionsBalloonActivated(call.Object("object")));
           return S_OK;
         }},
    {._Of = "KRVITPSLightVIDAvailability",
     ._OfObject = true,
     ._Operation = "GetVIDContext",
     ._Arguments = {},
     ._Doc = "asked of a selected object: E_NOINTERFACE when it cannot carry a bubble bar; "
             "answers context (null: none of its own)",
     ._Call =
         [](KRVHostAskCall& call) {
           KRVITPSLightVIDAvailability_var availability(call.Target());
           if (!availability) return E_NOINTERFACE;
           KRVBaseUnknown* context = nullptr;
           const HRESULT hr = availability->GetVIDContext(&context);
           call.Answer("context", context);
           if (context) context->Release();
           return hr;
         }},
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
