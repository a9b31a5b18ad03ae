/*
 * Answers asks that are put to an object instead of to a class: each function takes the call's
 * target and queries it for the interface it needs. A target without that interface ends the ask
 * with E_NOINTERFACE and no answer. The view and capture rows share one template and differ only
 * in the member function they run, while the display area row has its own function because it
 * takes arguments and answers numbers.
 */
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVI3DMViewsOfComponent.h"
#include "KRVIDlrDisplayArea.h"

// What the review module asks annotation sets and views: the views they hold and the area a
// view covers.
namespace {

using Type = KRVHostAskRow::Argument::Type;
using ViewsOperation = HRESULT (KRVI3DMViewsOfComponent::*)(KRVListValKRVBaseUnknown_var&);

// Operation is a pointer to a member function fixed at compile time, which leaves a plain function
// for the row to hold. Captures come back under the same key "objects" as views do.
template <ViewsOperation Operation>
HRESULT Views(KRVHostAskCall& call) {
  KRVI3DMViewsOfComponent_var component(call.Target());
  if (!component) return E_NOINTERFACE;
  KRVListValKRVBaseUnknown_var views;
  // A member pointer is applied to the raw interface pointer, hence get(); the handle keeps its
  // hold on the object during the call.
  const HRESULT hr = (component.get()->*Operation)(views);
  call.Answer("objects", views);
  return hr;
}

KRVHostAskRow ViewsRow(const char* operation, const char* doc, HRESULT (*call)(KRVHostAskCall&)) {
  return KRVHostAskRow::OfInterface("KRVI3DMViewsOfComponent", operation, {}, doc, call);
}

using I = KRVI3DMViewsOfComponent;
const std::vector<KRVHostAskRow> kRows = {
    ViewsRow("GetAllViews", "every view of the set, or the view itself; answers objects",
             Views<&I::GetAllViews>),
    ViewsRow("GetNonExtractionViews", "the views that are not extraction views; answers objects",
             Views<&I::GetNonExtractionViews>),
    ViewsRow("GetExtractionViews", "the extraction views; answers objects",
             Views<&I::GetExtractionViews>),
    ViewsRow("GetTopLevelViews",
             "the extraction views and the views no extraction view is based on; answers "
             "objects",
             Views<&I::GetTopLevelViews>),
    ViewsRow("GetCaptures", "the captures of the set; answers objects", Views<&I::GetCaptures>),
    KRVHostAskRow::OfInterface(
        "KRVIDlrDisplayArea", "GetDisplayArea",
        {{"path", Type::Path, "the view's path", false},
         {"option", Type::Integer, "the option byte (0..255)", false}},
        "the area of its plane the view covers; answers area: [x min, y min, x max, y max]",
        [](KRVHostAskCall& call) {
          KRVIDlrDisplayArea_var area(call.Target());
          if (!area) return E_NOINTERFACE;
          // The zeros are what is answered, as [0, 0, 0, 0], when the operation returns without
          // writing the rectangle.
          double rectangle[4] = {0.0, 0.0, 0.0, 0.0};
          // The cast keeps only the low eight bits of the integer, so the option has to lie in
          // 0..255 to arrive unchanged: 255 stays 255, but 256 would arrive as 0.
          const HRESULT hr = area->GetDisplayArea(
              call.Path("path"), static_cast<unsigned char>(call.Integer("option")), rectangle);
          call.Answer("area", nlohmann::json::array(
                                  {rectangle[0], rectangle[1], rectangle[2], rectangle[3]}));
          return hr;
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
