/*
 * Turns asks from the host into calls of static toolbox operations. Each row of the table names an
 * operation, describes its arguments and holds a function without captures that reads those
 * arguments from the call, runs the operation and returns its HRESULT. Where a row has an answer,
 * it is written before the status is returned and whatever that status is, so a failed operation
 * still answers what its out value holds. The table is built and handed to the registration while
 * the module loads.
 */
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"

// What the host's modules ask the related-objects toolbox: the annotations that belong to a
// picked object, the tooltip of a pick, and the display step of showing related annotations.
namespace {

using Type = KRVHostAskRow::Argument::Type;
using AnnotationsOfPath = HRESULT (*)(KRVPathElement*, KRVListValKRVBaseUnknown_var&);

// The operation is a template argument, so each instance is a plain function that fits a row
// without a lambda. Find has to match AnnotationsOfPath exactly; that type also picks the overload
// if the toolbox has several of the name.
template <AnnotationsOfPath Find>
HRESULT AnnotationsOf(KRVHostAskCall& call) {
  KRVListValKRVBaseUnknown_var annotations;
  const HRESULT hr = Find(call.Path("path"), annotations);
  call.Answer("annotations", annotations);
  return hr;
}

// The text split at its line ends, without an empty last line.
nlohmann::json LinesOf(const std::string& text) {
  // Starting from an explicit array makes empty text answer [] and not null.
  nlohmann::json lines = nlohmann::json::array();
  std::string rest = text;
  // Each pass takes the text before the first line end and erases it together with that line end.
  // "a\n\nb\n" gives "a", "" and "b": the empty line in the middle is kept, while nothing is left
  // after the last line end and so nothing more is added.
  for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1))
    lines.push_back(rest.substr(0, end));
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

// Shared by the rows that take a pick. It stands above kRows because the rows read it while they
// are being built.
const KRVHostAskRow::Argument kPick = {"path", Type::Path, "the picked path"};
using Toolbox = KRVDfuRelatedObjectsToolbox;

constexpr const char* kOf = "KRVDfuRelatedObjectsToolbox";

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfClass(
        kOf, "GetRelatedAnnotations", {kPick},
        "the annotations linked to the picked object through the TTRS services; answers "
        "annotations",
        AnnotationsOf<&Toolbox::GetRelatedAnnotations>),
    KRVHostAskRow::OfClass(kOf, "GetAttachedAnnotations", {kPick},
                           "the annotations grouped with a picked annotation; answers annotations",
                           AnnotationsOf<&Toolbox::GetAttachedAnnotations>),
    KRVHostAskRow::OfClass(
        kOf, "GetTooltipMessage",
        {kPick,
         {"text", Type::Bool,
          "true: the overload that answers the tooltip text instead of the item "
          "providers",
          false}},
        "the tooltip item providers of the pick (answers providers), or with text true its "
        "tooltip text (answers text, as lines)",
        [](KRVHostAskCall& call) {
          // The type of the second argument selects the overload: a KRVUnicodeString gets the
          // text, a list gets the item providers. Only one of the two runs, so an ask answers
          // either "text" or "providers", not both.
          if (call.Bool("text")) {
            KRVUnicodeString text;
            const HRESULT hr = Toolbox::GetTooltipMessage(call.Path("path"), text);
            call.Answer("text", LinesOf(text.Std()));
            return hr;
          }
          KRVListValKRVBaseUnknown_var providers;
          const HRESULT hr = Toolbox::GetTooltipMessage(call.Path("path"), providers);
          call.Answer("providers", providers);
          return hr;
        }),
    KRVHostAskRow::OfClass(
        kOf, "DisplayAnnotSetAndAnnotForRelatedAnnot",
        {{"root", Type::Object, "what holds the sets to look at (a product or part)"},
         {"related", Type::Objects, "the related annotations"}},
        "shows the related annotations and their sets, then hides every other annotation of "
        "the visible sets below the root; answers nothing",
        [](KRVHostAskCall& call) {
          KRVBaseUnknown_var root(call.Object("root"));
          KRVListValKRVBaseUnknown_var related = call.Objects("related");
          return Toolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(root, related);
        }),
    KRVHostAskRow::OfClass(
        kOf, "IsThereAtLeastAnAnnotSetOrAnnotToDisplay",
        {{"annotations", Type::Objects, "the annotations"}},
        "S_OK when at least one of the annotations, or its set, is not displayed, else "
        "S_FALSE; answers nothing",
        [](KRVHostAskCall& call) {
          KRVListValKRVBaseUnknown_var annotations = call.Objects("annotations");
          return Toolbox::IsThereAtLeastAnAnnotSetOrAnnotToDisplay(annotations);
        }),
};

// Has to stay below kRows: objects at namespace scope are initialised in their order of definition
// within a file, so a registration placed higher would read a vector that is not built yet.
const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
