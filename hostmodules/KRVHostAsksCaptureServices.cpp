/*
 * Publishes a table of four named asks on the capture services. Each row is built on Services,
 * which makes the component, and the row's lambda receives that component as a reference. The
 * lambda unpacks its arguments from the call, runs one operation and returns that operation's
 * HRESULT. A capture status, where the operation has one, travels back separately through
 * call.Answer.
 */
#include "KRVComponentBase.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostCurrentWindow.h"
#include "KRVITPSCaptureServices.h"

// What the host's modules ask the host's capture services of ordinary captures (TPS component
// 34, KRVHostCaptureServices): each call instantiates the component, as a caller does.
namespace {

using Type = KRVHostAskRow::Argument::Type;
using Status = KRVITPSCaptureServices::CaptureStatus;

constexpr const char* kOf = "KRVHostCaptureServices";

// The services of TPS component 34, or null with the status of instantiating them.
KRVITPSCaptureServices_var Services(HRESULT& hr) {
  // Starts as null so that an instantiation that writes nothing yields an empty holder, with hr
  // alone telling why.
  KRVITPSCaptureServices* raw = nullptr;
  hr = KRVTPSInstantiateComponentBase(KRVTPSCaptureServicesComponent, &raw);
  return KRVITPSCaptureServices_var::Adopt(raw);
}

const KRVHostAskRow::Argument kCapture = {"capture", Type::Path, "the path of the capture"};
const KRVHostAskRow::Argument kOption = {
    "option", Type::Integer,
    "0: the set's content hidden and the capture's shown (the default); otherwise the set's "
    "annotations, captures and geometries are kept",
    false};

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfComponent<Services>(
        kOf, "DisplayCapture",
        {kCapture,
         kOption,
         {"window", Type::Bool,
          "false: without a window (no camera, mirror or clipping); default: the "
          "current window",
          false}},
        "displays the capture: its filter, then its viewpoint, active view, mirror, view "
        "mode, clipping, related views, track history and a refresh; answers captureStatus "
        "(0: no problem, 1 to 3: what the status popup tells)",
        [](KRVITPSCaptureServices& services, KRVHostAskCall& call) {
          // A missing window and window = true both mean the current window; only an explicit
          // false passes nullptr below. Given has to be asked as well, since the bool alone could
          // not tell a missing argument from a false one.
          const bool inWindow = !call.Given("window") || call.Bool("window");
          // Preset because the status is answered whatever hr says, and the operation may return
          // without writing it.
          Status status = KRVITPSCaptureServices::NoProblem;
          const HRESULT hr = services.DisplayCapture(
              call.Path("capture"), static_cast<int>(call.Integer("option")),
              inWindow ? KRVHostCurrentWindow() : nullptr, status);
          call.Answer("captureStatus", static_cast<int>(status));
          return hr;
        }),
    KRVHostAskRow::OfComponent<Services>(
        kOf, "ApplyCaptureFilter", {kCapture, kOption},
        "only the filter step of a display: what the capture shows is shown, the rest of its "
        "set hidden, each object whose show attribute changes told once; answers "
        "captureStatus",
        [](KRVITPSCaptureServices& services, KRVHostAskCall& call) {
          Status status = KRVITPSCaptureServices::NoProblem;
          const HRESULT hr = services.ApplyCaptureFilter(
              call.Path("capture"), static_cast<int>(call.Integer("option")), status);
          call.Answer("captureStatus", static_cast<int>(status));
          return hr;
        }),
    KRVHostAskRow::OfComponent<Services>(
        kOf, "SendCaptureStatusInfoTip",
        {{"status", Type::Integer, "the capture status (1 to 3 show a popup)"}},
        "the capture-status popup (\"CapturePopup\"); S_FALSE and nothing shown for a status "
        "outside 1 to 3; answers nothing",
        [](KRVITPSCaptureServices& services, KRVHostAskCall& call) {
          return services.SendCaptureStatusInfoTip(static_cast<Status>(call.Integer("status")));
        }),
    KRVHostAskRow::OfComponent<Services>(
        kOf, "UpdateAfterUndo", {},
        "what the capture display command asks after an undo or a redo; answers nothing",
        [](KRVITPSCaptureServices& services, KRVHostAskCall&) {
          return services.UpdateAfterUndo();
        }),
};

// Has to stay below kRows: objects of one source file are initialised in the order of their
// definitions, so the vector is filled by the time the registration receives it.
const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
