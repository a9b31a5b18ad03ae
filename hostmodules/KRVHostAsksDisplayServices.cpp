#include "KRVDfuFacetServices.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"

// What the host's modules ask the display services.
namespace {

using Type = KRVHostAskRow::Argument::Type;

const char* DisplayOf(HRESULT hr) {
  if (hr == S_OK) return "enabled";
  if (hr == S_FALSE) return "disabled";
  if (hr == KRVDfuFacetServices::S_DISPLAY_MIXED) return "mixed";
  return nullptr;
}

// A list operation of a root object.
template <HRESULT (*List)(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var&)>
HRESULT ListOfRoot(KRVHostAskCall& call) {
  KRVListValKRVBaseUnknown_var list;
  const HRESULT hr = List(call.Object("root"), list);
  call.Answer("objects", list);
  return hr;
}

template <HRESULT (*List)(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var&, bool)>
HRESULT SetsOfRoot(KRVHostAskCall& call) {
  KRVListValKRVBaseUnknown_var sets;
  const HRESULT hr = List(call.Object("root"), sets, call.Bool("setOption"));
  call.Answer("sets", sets);
  return hr;
}

const std::vector<KRVHostAskRow> kRows = {
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "IsDisplayEnabled",
     ._Arguments = {{"object", Type::Object, "the set, view, capture or annotation"}},
     ._Doc = "whether the object is displayed; answers display: enabled, disabled or mixed (a "
             "view or capture whose contents disagree with its own state)",
     ._Call =
         [](KRVHostAskCall& call) {
           const HRESULT hr =
               KRVDfuFacetServices::IsDisplayEnabled(KRVBaseUnknown_var(call.Object("object")));
           const char* display = DisplayOf(hr);
           call.Answer("display", display ? nlohmann::json(display) : nlohmann::json(nullptr));
           return hr;
         }},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "GetObjectsToEnableOrDisableDisplay",
     ._Arguments = {{"path", Type::Path, "the selected path"},
                    {"setOption", Type::Bool, "the sets' option", false}},
     ._Doc = "what a display command acts on for one selected path; answers plmObject and "
             "objects",
     ._Call =
         [](KRVHostAskCall& call) {
           KRVBaseUnknown_var plmObject;
           KRVListValKRVBaseUnknown_var objects;
           const HRESULT hr = KRVDfuFacetServices::GetObjectsToEnableOrDisableDisplay(
               call.Path("path"), call.Bool("setOption"), plmObject, objects);
           call.Answer("plmObject", plmObject.get());
           call.Answer("objects", objects);
           return hr;
         }},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "ListAnnotationsOfVisibleSets",
     ._Arguments = {{"root", Type::Object, "the object below which sets are looked for"}},
     ._Doc = "the annotations and constructed geometries of the display-enabled sets below the "
             "root, once each; answers objects",
     ._Call = ListOfRoot<&KRVDfuFacetServices::ListAnnotationsOfVisibleSets>},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "ListCapturesAndViewsOfVisibleSets",
     ._Arguments = {{"root", Type::Object, "the object below which sets are looked for"}},
     ._Doc = "the captures and then the views of each display-enabled set below the root; "
             "answers objects",
     ._Call = ListOfRoot<&KRVDfuFacetServices::ListCapturesAndViewsOfVisibleSets>},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "ListAllSets",
     ._Arguments = {{"root", Type::Object, "the product, part or representation"},
                    {"setOption", Type::Bool, "the sets' option", false}},
     ._Doc = "every annotation set below the root; answers sets",
     ._Call = SetsOfRoot<&KRVDfuFacetServices::ListAllSets>},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "ListDirectSets",
     ._Arguments = {{"root", Type::Object, "the product, part or representation"},
                    {"setOption", Type::Bool, "the sets' option", false}},
     ._Doc = "the annotation sets the root holds directly; answers sets",
     ._Call = SetsOfRoot<&KRVDfuFacetServices::ListDirectSets>},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "GetViewOfAnnotation",
     ._Arguments = {{"annotation", Type::Object, "the annotation"}},
     ._Doc = "the first view of the annotation's set that holds it; answers view (null: none)",
     ._Call =
         [](KRVHostAskCall& call) {
           KRVBaseUnknown_var view;
           const HRESULT hr = KRVDfuFacetServices::GetViewOfAnnotation(
               KRVBaseUnknown_var(call.Object("annotation")), view);
           call.Answer("view", view.get());
           return hr;
         }},
    {._Of = "KRVDfuFacetServices",
     ._OfObject = false,
     ._Operation = "IsAnnotation",
     ._Arguments = {{"object", Type::Object, "any object"}},
     ._Doc = "whether the object is an annotation as the display commands count them; answers "
             "annotation",
     ._Call =
         [](KRVHostAskCall& call) {
           call.Answer("annotation", KRVDfuFacetServices::IsAnnotation(
                                         KRVBaseUnknown_var(call.Object("object"))));
           return S_OK;
         }},
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
