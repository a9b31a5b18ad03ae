/*
 * Turns asks by name into calls on a clipping plane component that Create makes for the row.
 * Arguments are read from the call and results are written back to it; AnswerInteger serves the
 * two integer getters, and Offset the two rows that take x, y and z. No instance is kept here
 * between asks, so a value set by one ask can reach a later getter only through what the component
 * itself shares. The operation's HRESULT is returned as it is, beside any answer.
 */
#include "KRVComponentRegistry.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostCurrentWindow.h"
#include "KRVITPSClippingPlaneServices.h"
#include "KRVRep.h"

// What the host asks the clipping plane component, every operation of its interface. Each ask
// creates the component as the host does; out values it leaves untouched come back as given
// in, which shows that it writes none.
namespace {

using json = nlohmann::json;
using Type = KRVHostAskRow::Argument::Type;

using Services = KRVITPSClippingPlaneServices;

// Flattens a vector to [x, y, z]. GetPlane uses it for the normal and, once turned into a vector,
// for the origin.
json Point(const KRVMathVector& v) {
  return json::array({v._X, v._Y, v._Z});
}

// SetPlane and MovePlane both declare their coordinates under these three names, so renaming an
// argument in either row has to be matched here.
KRVMathVector Offset(const KRVHostAskCall& call) {
  return {call.Number("x"), call.Number("y"), call.Number("z")};
}

// Serves twice: the rows are listed under this name, and Create instantiates by it, so changing it
// also changes which component is asked for.
constexpr const char* kOf = "KRVTPSClippingPlaneServices";

// The component, created by its name as the host does; null with the status of creating it.
KRVITPSClippingPlaneServices_var Create(HRESULT& status) {
  // Starts empty and is returned as it stands, so a creation that fills nothing gives null.
  KRVITPSClippingPlaneServices_var services;
  status = KRVInstantiateComponent(kOf, services.GetAddress());
  return services;
}

// An operation that writes an integer, answered as `name`; -1 when it writes nothing.
HRESULT AnswerInteger(KRVHostAskCall& ask, const char* name, HRESULT (Services::*get)(int&),
                      Services& services) {
  // The -1 survives a getter that leaves its argument alone: GetActivity then answers active = -1,
  // while a written 0 replaces it. The value is answered even when hr is a failure, so a caller
  // has to look at both.
  int value = -1;
  // The getter arrives as a pointer to member, which lets one body serve any operation of the form
  // HRESULT(int&).
  const HRESULT hr = (services.*get)(value);
  ask.Answer(name, value);
  return hr;
}

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfComponent<Create>(
        kOf, "CreatePlane", {{"context", Type::Path, "the path the plane is created along", false}},
        "asks for a plane along a path; answers nothing",
        [](Services& s, KRVHostAskCall& ask) { return s.CreatePlane(ask.Path("context")); }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "GetActivity", {}, "the component's activity; answers active (-1 when not written)",
        [](Services& s, KRVHostAskCall& ask) {
          return AnswerInteger(ask, "active", &Services::GetActivity, s);
        }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "SetActivity", {{"active", Type::Integer, "the activity asked for"}},
        "sets the activity; answers nothing",
        [](Services& s, KRVHostAskCall& ask) {
          return s.SetActivity(static_cast<int>(ask.Integer("active")));
        }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "GetPlane", {},
        "the plane; answers plane: {origin, normal} (the canonical plane when not written)",
        [](Services& s, KRVHostAskCall& ask) {
          // Built before the call so that the answer has an origin and a normal even if the
          // operation writes nothing.
          KRVMathPlane plane;
          const HRESULT hr = s.GetPlane(plane);
          // Point takes a vector, so the origin is made into one by subtracting a default-built
          // point; with that point at zero, an origin of (1, 2, 3) is answered as [1, 2, 3].
          ask.Answer("plane", json{{"origin", Point(plane.GetOrigin() - KRVMathPoint())},
                                   {"normal", Point(plane.GetNormal())}});
          return hr;
        }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "SetPlane",
        {{"x", Type::Number, "the origin's x", false},
         {"y", Type::Number, "the origin's y", false},
         {"z", Type::Number, "the origin's z", false}},
        "sets a plane through the origin given, parallel to XY; answers nothing",
        [](Services& s, KRVHostAskCall& ask) {
          const KRVMathVector o = Offset(ask);
          // The last two arguments are the directions that span the plane, here the X and Y axes,
          // so the origin alone decides where it lies: x = 0, y = 0, z = 5 gives the plane z = 5.
          return s.SetPlane(KRVMathPlane({o._X, o._Y, o._Z}, {1, 0, 0}, {0, 1, 0}));
        }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "GetPlaneRep", {}, "the plane's representation; answers rep (null when none)",
        [](Services& s, KRVHostAskCall& ask) {
          KRVRep* raw = nullptr;
          const HRESULT hr = s.GetPlaneRep(&raw);
          // The holder takes raw over before anything is answered, so the lambda needs no release
          // of its own on the way out.
          const KRVRep_var rep = KRVRep_var::Adopt(raw);
          // Only the presence of a representation is told, by a fixed text; nothing of its content
          // reaches the caller.
          ask.Answer("rep", rep ? json("a representation") : json(nullptr));
          return hr;
        }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "ShowPlane", {{"show", Type::Bool, "show or hide the plane", false}},
        "shows or hides the plane; answers nothing",
        [](Services& s, KRVHostAskCall& ask) { return s.ShowPlane(ask.Bool("show") ? 1 : 0); }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "MovePlane",
        {{"x", Type::Number, "the offset's x", false},
         {"y", Type::Number, "the offset's y", false},
         {"z", Type::Number, "the offset's z", false}},
        "moves the plane by an offset; answers nothing",
        [](Services& s, KRVHostAskCall& ask) { return s.MovePlane(Offset(ask)); }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "InvertPlane", {}, "turns the plane over; answers nothing",
        [](Services& s, KRVHostAskCall&) { return s.InvertPlane(); }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "ApplyToViewer", {},
        "applies the plane to the current window's viewer; answers nothing",
        [](Services& s, KRVHostAskCall&) {
          // Looked up during the ask, as the current window can change between asks. Without a
          // window the operation is still called, with a null viewer, and its own status is what
          // the caller gets.
          KRVFrmWindow* window = KRVHostCurrentWindow();
          return s.ApplyToViewer(window ? window->GetViewer() : nullptr);
        }),
    KRVHostAskRow::OfComponent<Create>(kOf, "Refresh", {},
                                       "refreshes the plane's display; answers nothing",
                                       [](Services& s, KRVHostAskCall&) { return s.Refresh(); }),
    KRVHostAskRow::OfComponent<Create>(
        kOf, "GetCappingMode", {}, "the capping mode; answers mode (-1 when not written)",
        [](Services& s, KRVHostAskCall& ask) {
          return AnswerInteger(ask, "mode", &Services::GetCappingMode, s);
        }),
    KRVHostAskRow::OfComponent<Create>(kOf, "SetCappingMode",
                                       {{"mode", Type::Integer, "the capping mode asked for"}},
                                       "sets the capping mode; answers nothing",
                                       [](Services& s, KRVHostAskCall& ask) {
                                         return s.SetCappingMode(
                                             static_cast<int>(ask.Integer("mode")));
                                       }),
};

// Defined last, it is also destroyed first, so the rows still exist while the registration is
// being taken down.
const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
