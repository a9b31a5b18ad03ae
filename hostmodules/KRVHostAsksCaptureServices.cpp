#include "KRVComponentBase.h"
#include "KRVFrmLayout.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVITPSCaptureServices.h"

// What the host's modules ask the host's capture services of ordinary captures (TPS component
// 34, KRVHostCaptureServices): each call instantiates the component, as a caller does.
namespace {

using Type = KRVHostAskRow::Argument::Type;
using Status = KRVITPSCaptureServices::CaptureStatus;

constexpr const char* kOf = "KRVHostCaptureServices";

// The services of TPS component 34, or null with `hr`.
KRVITPSCaptureServices_var Services(HRESULT& hr) {
  KRVITPSCaptureServices* raw = nullptr;
  hr = KRVTPSInstantiateComponentBase(KRVTPSCaptureServicesComponent, &raw);
  return KRVITPSCaptureServices_var::Adopt(raw);
}

KRVFrmWindow* CurrentWindow() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCurrentWindow() : nullptr;
}

const KRVHostAskRow::Argument kCapture = {"capture", Type::Path, "the path of the capture"};
const KRVHostAskRow::Argument kOption = {
    "option", Type::Integer,
    "0: the set's content hidden and the capture's shown (the default); otherwise the set's "
    "annotations, captures and geometries are kept",
    false};

const std::vector<KRVHostAskRow> kRows = {
    {._Of = kOf,
     ._OfObject = false,
     ._Operation = "DisplayCapture",
     ._Arguments = {kCapture,
                    kOption,
                    {"window", Type::Bool,
                     "false: without a window (no camera, mirror or clipping); default: the "
                     "current window",
                     false}},
     ._Doc = "displays the capture: its filter, then its viewpoint, active view, mirror, view "
             "mode, clipping, related views, track history and a refresh; answers captureStatus "
             "(0: no problem, 1 to 3: what the status popup tells)",
     ._Call =
         [](KRVHostAskCall& call) {
           HRESULT hr = S_OK;
           KRVITPSCaptureServices_var services = Services(hr);
           if (!services) return FAILED(hr) ? hr : E_FAIL;
           const bool inWindow = !call.Given("window") || call.Bool("window");
           Status status = KRVITPSCaptureServices::NoProblem;
           hr = services->DisplayCapture(call.Path("capture"),
                                         static_cast<int>(call.Integer("option")),
                                         inWindow ? CurrentWindow() : nullptr, status);
           call.Answer("captureStatus", static_cast<int>(status));
           return hr;
         }},
    {._Of = kOf,
     ._OfObject = false,
     ._Operation = "ApplyCaptureFilter",
     ._Arguments = {kCapture, kOption},
     ._Doc = "only the filter step of a display: what the capture shows is shown, the rest of its "
             "set hidden, each object whose show attribute changes told once; answers "
             "captureStatus",
     ._Call =
         [](KRVHostAskCall& call) {
           HRESULT hr = S_OK;
           KRVITPSCaptureServices_var services = Services(hr);
           if (!services) return FAILED(hr) ? hr : E_FAIL;
           Status status = KRVITPSCaptureServices::NoProblem;
           hr = services->ApplyCaptureFilter(call.Path("capture"),
                                             static_cast<int>(call.Integer("option")), status);
           call.Answer("captureStatus", static_cast<int>(status));
           return hr;
         }},
    {._Of = kOf,
     ._OfObject = false,
     ._Operation = "SendCaptureStatusInfoTip",
     ._Arguments = {{"status", Type::Integer, "the capture status (1 to 3 show a popup)"}},
     ._Doc = "the capture-status popup (\"CapturePopup\"); S_FALSE and nothing shown for a status "
             "outside 1 to 3; answers nothing",
     ._Call =
         [](KRVHostAskCall& call) {
           HRESULT hr = S_OK;
           KRVITPSCaptureServices_var services = Services(hr);
           if (!services) return FAILED(hr) ? hr : E_FAIL;
           return services->SendCaptureStatusInfoTip(static_cast<Status>(call.Integer("status")));
         }},
    {._Of = kOf,
     ._OfObject = false,
     ._Operation = "UpdateAfterUndo",
     ._Arguments = {},
     ._Doc = "what the capture display command asks after an undo or a redo; answers nothing",
     ._Call =
         [](KRVHostAskCall&) {
           HRESULT hr = S_OK;
           KRVITPSCaptureServices_var services = Services(hr);
           if (!services) return FAILED(hr) ? hr : E_FAIL;
           return services->UpdateAfterUndo();
         }},
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
