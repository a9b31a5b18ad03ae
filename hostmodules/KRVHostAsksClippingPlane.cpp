#include "KRVComponentRegistry.h"
#include "KRVFrmLayout.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVITPSClippingPlaneServices.h"
#include "KRVRep.h"

// What the host asks the clipping plane component, every operation of its interface. Each ask
// creates the component as the host does; out values it leaves untouched come back as given
// in, which shows that it writes none.
namespace {

using json = nlohmann::json;
using Type = KRVHostAskRow::Argument::Type;

template <class Operation>
HRESULT WithClippingPlane(Operation operation) {
  KRVITPSClippingPlaneServices_var services;
  const HRESULT created =
      KRVInstantiateComponent("KRVTPSClippingPlaneServices", services.GetAddress());
  if (FAILED(created) || !services) return FAILED(created) ? created : E_FAIL;
  return operation(*services);
}

json Point(const KRVMathVector& v) {
  return json::array({v._X, v._Y, v._Z});
}

KRVMathVector Offset(const KRVHostAskCall& call) {
  return {call.Number("x"), call.Number("y"), call.Number("z")};
}

KRVVizViewer* CurrentViewer() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// A row of the component; `call` plays the operation.
KRVHostAskRow Row(const char* operation, std::vector<KRVHostAskRow::Argument> arguments,
                  const char* doc, HRESULT (*call)(KRVHostAskCall&)) {
  return {._Of = "KRVTPSClippingPlaneServices",
          ._OfObject = false,
          ._Operation = operation,
          ._Arguments = std::move(arguments),
          ._Doc = doc,
          ._Call = call};
}

const std::vector<KRVHostAskRow> kRows = {
    Row("CreatePlane", {{"context", Type::Path, "the path the plane is created along", false}},
        "asks for a plane along a path; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            return services.CreatePlane(call.Path("context"));
          });
        }),
    Row("GetActivity", {}, "the component's activity; answers active (-1 when not written)",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            int active = -1;
            const HRESULT hr = services.GetActivity(active);
            call.Answer("active", active);
            return hr;
          });
        }),
    Row("SetActivity", {{"active", Type::Integer, "the activity asked for"}},
        "sets the activity; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            return services.SetActivity(static_cast<int>(call.Integer("active")));
          });
        }),
    Row("GetPlane", {},
        "the plane; answers plane: {origin, normal} (the canonical plane when not written)",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            KRVMathPlane plane;
            const HRESULT hr = services.GetPlane(plane);
            const KRVMathPoint& origin = plane.GetOrigin();
            call.Answer("plane", json{{"origin", Point(origin - KRVMathPoint())},
                                      {"normal", Point(plane.GetNormal())}});
            return hr;
          });
        }),
    Row("SetPlane",
        {{"x", Type::Number, "the origin's x", false},
         {"y", Type::Number, "the origin's y", false},
         {"z", Type::Number, "the origin's z", false}},
        "sets a plane through the origin given, parallel to XY; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            const KRVMathVector o = Offset(call);
            return services.SetPlane(KRVMathPlane({o._X, o._Y, o._Z}, {1, 0, 0}, {0, 1, 0}));
          });
        }),
    Row("GetPlaneRep", {}, "the plane's representation; answers rep (null when none)",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            KRVRep* raw = nullptr;
            const HRESULT hr = services.GetPlaneRep(&raw);
            const KRVRep_var rep = KRVRep_var::Adopt(raw);
            call.Answer("rep", rep ? json("a representation") : json(nullptr));
            return hr;
          });
        }),
    Row("ShowPlane", {{"show", Type::Bool, "show or hide the plane", false}},
        "shows or hides the plane; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            return services.ShowPlane(call.Bool("show") ? 1 : 0);
          });
        }),
    Row("MovePlane",
        {{"x", Type::Number, "the offset's x", false},
         {"y", Type::Number, "the offset's y", false},
         {"z", Type::Number, "the offset's z", false}},
        "moves the plane by an offset; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            return services.MovePlane(Offset(call));
          });
        }),
    Row("InvertPlane", {}, "turns the plane over; answers nothing",
        [](KRVHostAskCall&) {
          return WithClippingPlane(
              [](KRVITPSClippingPlaneServices& services) { return services.InvertPlane(); });
        }),
    Row("ApplyToViewer", {}, "applies the plane to the current window's viewer; answers nothing",
        [](KRVHostAskCall&) {
          return WithClippingPlane([](KRVITPSClippingPlaneServices& services) {
            return services.ApplyToViewer(CurrentViewer());
          });
        }),
    Row("Refresh", {}, "refreshes the plane's display; answers nothing",
        [](KRVHostAskCall&) {
          return WithClippingPlane(
              [](KRVITPSClippingPlaneServices& services) { return services.Refresh(); });
        }),
    Row("GetCappingMode", {}, "the capping mode; answers mode (-1 when not written)",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            int mode = -1;
            const HRESULT hr = services.GetCappingMode(mode);
            call.Answer("mode", mode);
            return hr;
          });
        }),
    Row("SetCappingMode", {{"mode", Type::Integer, "the capping mode asked for"}},
        "sets the capping mode; answers nothing",
        [](KRVHostAskCall& call) {
          return WithClippingPlane([&call](KRVITPSClippingPlaneServices& services) {
            return services.SetCappingMode(static_cast<int>(call.Integer("mode")));
          });
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
