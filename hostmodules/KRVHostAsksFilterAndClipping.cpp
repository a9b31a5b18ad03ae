/*
 * Has the target of an ask make its clipping or its filter, answers a description of the result
 * and, on request, applies it to the current window. Both functions take the same path: query the
 * factory interface, create through a raw pointer, give that to a holder, describe, then apply.
 * Applying comes last and does not change the HRESULT, which remains that of the creation.
 */
#include <string>

#include "KRVDbrFilterAndClippingController.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostCurrentWindow.h"
#include "KRVHostReviewDescription.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIDriFilterFactory.h"

// What the review module asks captures and views for: their clipping and a light capture's
// filter, which it may apply to the current window.
namespace {

using json = nlohmann::json;
using Type = KRVHostAskRow::Argument::Type;

using KRVHostReviewDescription::Describe;

HRESULT CreateClipping(KRVHostAskCall& call) {
  // Building the holder from the target queries it for the factory interface; a target that does
  // not offer it leaves the holder null, and the ask ends before anything is answered.
  KRVIDriClippingFactory_var factory(call.Target());
  if (!factory) return E_NOINTERFACE;
  KRVIDriClipping* raw = nullptr;
  const HRESULT hr =
      factory->CreateClipping(call.Path("context"), call.Bool("withSection") ? 1 : 0, &raw);
  KRVIDriClipping_var clipping = KRVIDriClipping_var::Adopt(raw);
  // Describe needs the concrete class, so the interface pointer is cast down. The result is null
  // both when there is no clipping and when the clipping is of another class.
  const auto* made = dynamic_cast<const KRVDbrClipping*>(clipping.get());
  call.Answer("clipping", made ? Describe(*made) : json(nullptr));
  // Tests the holder and not made, so a clipping that was answered as null because of its class is
  // still applied.
  if (call.Bool("apply") && clipping)
    KRVDbrFilterAndClippingController::ApplyFilterAndClipping(
        nullptr, clipping.get(), KRVHostCurrentWindow(),
        KRVDbrWidgetManagerInfoFilterAndCutting(factory.get(), true));
  return hr;
}

HRESULT CreateFilter(KRVHostAskCall& call) {
  KRVIDriFilterFactory_var factory(call.Target());
  if (!factory) return E_NOINTERFACE;
  KRVIDriFilter* raw = nullptr;
  const HRESULT hr =
      factory->CreateFilter(call.Path("context"), static_cast<int>(call.Integer("mode")), &raw);
  KRVIDriFilter_var filter = KRVIDriFilter_var::Adopt(raw);
  const auto* made = dynamic_cast<const KRVDbrFilter*>(filter.get());
  call.Answer("filter", made ? Describe(*made) : json(nullptr));
  // Here the filter is given and the clipping is null, the reverse of CreateClipping, and the flag
  // of the widget information is false instead of true.
  if (call.Bool("apply") && filter)
    KRVDbrFilterAndClippingController::ApplyFilterAndClipping(
        filter.get(), nullptr, KRVHostCurrentWindow(),
        KRVDbrWidgetManagerInfoFilterAndCutting(factory.get(), false));
  return hr;
}

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfInterface(
        "KRVIDriClippingFactory", "CreateClipping",
        {{"context", Type::Path, "the path the object is shown along"},
         {"withSection", Type::Bool, "whether the section plane is asked for", false},
         {"apply", Type::Bool, "apply the clipping to the current window", false}},
        "the clipping of a capture (its active view's) or of a view; answers clipping: "
        "{root, origin, normal, contour, sectionType, capping or cappingRep}, null for none",
        CreateClipping),
    KRVHostAskRow::OfInterface(
        "KRVIDriFilterFactory", "CreateFilter",
        {{"context", Type::Path, "the path the light capture is shown along"},
         {"mode", Type::Integer, "the review module's mode (0 and 2 are known)"},
         {"apply", Type::Bool, "apply the filter to the current window", false}},
        "the filter of a light capture; answers filter: {type, root, components: "
        "[{information, paths: [[paths]]}]}, null for none",
        CreateFilter),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
