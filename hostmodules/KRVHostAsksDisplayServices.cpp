/*
 * Answers questions about what is displayed and what a display command acts on by calling static
 * operations directly, so no component is made and no state is kept here between asks. The four
 * rows that list something below a root share two function templates, with the listing chosen as a
 * template argument. The other four use a lambda that reads the arguments, calls one operation and
 * answers what it gave. Where the operation returns an HRESULT, it is passed on even if the answer
 * has already put it into words.
 */
#include "KRVDfuFacetServices.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"

// What the host's modules ask the display services.
namespace {

using Type = KRVHostAskRow::Argument::Type;

// Puts into words the state that IsDisplayEnabled returns as its HRESULT. S_FALSE is a success
// code that here means disabled, so a SUCCEEDED test could not tell it from S_OK and the codes are
// compared one by one. Any other code, such as E_FAIL, gives nullptr.
const char* DisplayOf(HRESULT hr) {
  if (hr == S_OK) return "enabled";
  if (hr == S_FALSE) return "disabled";
  if (hr == KRVDfuFacetServices::S_DISPLAY_MIXED) return "mixed";
  return nullptr;
}

// A list operation of a root object.
template <HRESULT (*List)(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var&)>
HRESULT ListOfRoot(KRVHostAskCall& call) {
  // As List is a template argument, each instance is a plain function taking only the call, which
  // is the form a row accepts; a new listing with this signature needs no code of its own.
  KRVListValKRVBaseUnknown_var list;
  const HRESULT hr = List(call.Object("root"), list);
  // Answered without a test of hr, so after a failure the caller sees whatever the listing had
  // gathered by then.
  call.Answer("objects", list);
  return hr;
}

// Separate from ListOfRoot because these listings take a third parameter, the sets' option, which
// makes their pointers a different type.
template <HRESULT (*List)(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var&, bool)>
HRESULT SetsOfRoot(KRVHostAskCall& call) {
  KRVListValKRVBaseUnknown_var sets;
  const HRESULT hr = List(call.Object("root"), sets, call.Bool("setOption"));
  call.Answer("sets", sets);
  return hr;
}

constexpr const char* kOf = "KRVDfuFacetServices";

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfClass(
        kOf, "IsDisplayEnabled", {{"object", Type::Object, "the set, view, capture or annotation"}},
        "whether the object is displayed; answers display: enabled, disabled or mixed (a "
        "view or capture whose contents disagree with its own state)",
        [](KRVHostAskCall& call) {
          const HRESULT hr =
              KRVDfuFacetServices::IsDisplayEnabled(KRVBaseUnknown_var(call.Object("object")));
          const char* display = DisplayOf(hr);
          // A JSON string cannot be built from a null pointer, so a code that DisplayOf does not
          // know has to become an explicit JSON null.
          call.Answer("display", display ? nlohmann::json(display) : nlohmann::json(nullptr));
          return hr;
        }),
    KRVHostAskRow::OfClass(
        kOf, "GetObjectsToEnableOrDisableDisplay",
        {{"path", Type::Path, "the selected path"},
         {"setOption", Type::Bool, "the sets' option", false}},
        "what a display command acts on for one selected path; answers plmObject and "
        "objects",
        [](KRVHostAskCall& call) {
          // Both holders start empty and are answered whatever hr is, so an operation that writes
          // nothing is seen as no object and an empty list.
          KRVBaseUnknown_var plmObject;
          KRVListValKRVBaseUnknown_var objects;
          const HRESULT hr = KRVDfuFacetServices::GetObjectsToEnableOrDisableDisplay(
              call.Path("path"), call.Bool("setOption"), plmObject, objects);
          call.Answer("plmObject", plmObject.get());
          call.Answer("objects", objects);
          return hr;
        }),
    KRVHostAskRow::OfClass(
        kOf, "ListAnnotationsOfVisibleSets",
        {{"root", Type::Object, "the object below which sets are looked for"}},
        "the annotations and constructed geometries of the display-enabled sets below the "
        "root, once each; answers objects",
        ListOfRoot<&KRVDfuFacetServices::ListAnnotationsOfVisibleSets>),
    KRVHostAskRow::OfClass(
        kOf, "ListCapturesAndViewsOfVisibleSets",
        {{"root", Type::Object, "the object below which sets are looked for"}},
        "the captures and then the views of each display-enabled set below the root; "
        "answers objects",
        ListOfRoot<&KRVDfuFacetServices::ListCapturesAndViewsOfVisibleSets>),
    KRVHostAskRow::OfClass(kOf, "ListAllSets",
                           {{"root", Type::Object, "the product, part or representation"},
                            {"setOption", Type::Bool, "the sets' option", false}},
                           "every annotation set below the root; answers sets",
                           SetsOfRoot<&KRVDfuFacetServices::ListAllSets>),
    KRVHostAskRow::OfClass(kOf, "ListDirectSets",
                           {{"root", Type::Object, "the product, part or representation"},
                            {"setOption", Type::Bool, "the sets' option", false}},
                           "the annotation sets the root holds directly; answers sets",
                           SetsOfRoot<&KRVDfuFacetServices::ListDirectSets>),
    KRVHostAskRow::OfClass(
        kOf, "GetViewOfAnnotation", {{"annotation", Type::Object, "the annotation"}},
        "the first view of the annotation's set that holds it; answers view (null: none)",
        [](KRVHostAskCall& call) {
          KRVBaseUnknown_var view;
          const HRESULT hr = KRVDfuFacetServices::GetViewOfAnnotation(
              KRVBaseUnknown_var(call.Object("annotation")), view);
          // The plain pointer is taken while view is still in scope, so the holder outlasts the
          // making of the answer.
          call.Answer("view", view.get());
          return hr;
        }),
    KRVHostAskRow::OfClass(
        kOf, "IsAnnotation", {{"object", Type::Object, "any object"}},
        "whether the object is an annotation as the display commands count them; answers "
        "annotation",
        [](KRVHostAskCall& call) {
          // This operation returns its verdict directly and not as an HRESULT. The row therefore
          // has no status to pass on and ends with S_OK for a no as well as for a yes.
          call.Answer("annotation",
                      KRVDfuFacetServices::IsAnnotation(KRVBaseUnknown_var(call.Object("object"))));
          return S_OK;
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
