#include <array>
#include <string>

#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostFilterState.h"
#include "KRVTPSFilter.h"

// What the host's modules (the filter dialog and command, the annotation services, the update
// manager) ask of filters: make them, copy, compare and describe them, keep them in the current
// chain, delete them. Filters are named by their name ("filtre.1"); a name that is not live
// answers E_INVALIDARG. When the modules are unloaded they delete every filter they leave, as
// the annotation services do when the annotation display ends.
namespace {

using json = nlohmann::json;
using Type = KRVHostAskRow::Argument::Type;

KRVTPSFilter* FindIn(const KRVRawCollPV* list, const std::string& name) {
  if (!list) return nullptr;
  for (void* entry : *list)
    if (auto* filter = static_cast<KRVTPSFilter*>(entry); filter && filter->_Name.Std() == name)
      return filter;
  return nullptr;
}

// A live filter by name: registered, or held by a chain after its registry moved away.
KRVTPSFilter* Find(KRVHostAskCall& call, std::string_view argument) {
  const std::string name = call.Text(argument);
  if (KRVTPSFilter* filter = FindIn(KRVTPSFilter::LISTE_DE_FILTRES, name)) return filter;
  if (KRVTPSFilter* filter = FindIn(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, name)) return filter;
  return FindIn(KRVHostCommittedChain(), name);
}

const KRVHostAskRow::Argument kFilter = {"filter", Type::Text, "the filter's name (\"filtre.1\")"};

// A call on the filter named by "filter": E_INVALIDARG when none is live.
template <HRESULT (*Operation)(KRVHostAskCall&, KRVTPSFilter&)>
HRESULT OnFilter(KRVHostAskCall& call) {
  KRVTPSFilter* filter = Find(call, "filter");
  return filter ? Operation(call, *filter) : E_INVALIDARG;
}

HRESULT Make(KRVHostAskCall& call) {
  if (call.Given("source")) {
    if (call.Given("choice")) return E_INVALIDARG;
    KRVTPSFilter* source = Find(call, "source");
    if (!source) return E_INVALIDARG;
    auto* copy = new KRVTPSFilter(source);
    call.Answer("name", copy->_Name.Std());
    return S_OK;
  }
  const std::string choice = call.Text("choice");
  int value = 0;
  while (value < static_cast<int>(std::size(KRVHostFilterChoices)) &&
         choice != KRVHostFilterChoices[value])
    ++value;
  if (value == static_cast<int>(std::size(KRVHostFilterChoices))) return E_INVALIDARG;
  std::array<unsigned int, 3> color{};
  const char* const components[] = {"red", "green", "blue"};
  bool colored = false;
  for (size_t i = 0; i < color.size(); ++i) {
    colored = colored || call.Given(components[i]);
    color[i] = static_cast<unsigned int>(call.Integer(components[i]));
  }
  auto* filter = new KRVTPSFilter(
      static_cast<KRVTPSFilterChoice>(value), KRVUnicodeString(call.Text("detail")),
      call.Number("value"), call.Objects("features"), static_cast<int>(call.Integer("group")),
      colored ? color.data() : nullptr, static_cast<int>(call.Integer("mode")));
  call.Answer("name", filter->_Name.Std());
  return S_OK;
}

HRESULT Equal(KRVHostAskCall& call, KRVTPSFilter& filter) {
  KRVTPSFilter* other = Find(call, "other");
  if (!other) return E_INVALIDARG;
  call.Answer("equal", filter == *other);
  return S_OK;
}

HRESULT Message(KRVHostAskCall& call, KRVTPSFilter& filter) {
  call.Answer("message", filter.GetAssociatedMessage().Std());
  return S_OK;
}

HRESULT Group(KRVHostAskCall& call, KRVTPSFilter& filter) {
  int group = 0;
  const HRESULT hr = filter.GetFilterGroup(&group);
  if (SUCCEEDED(hr)) call.Answer("group", group);
  return hr;
}

HRESULT Mode(KRVHostAskCall& call, KRVTPSFilter& filter) {
  int mode = 0;
  const HRESULT hr = filter.GetFilterMode(mode);
  call.Answer("mode", mode);
  return hr;
}

HRESULT Color(KRVHostAskCall& call, KRVTPSFilter& filter) {
  unsigned int red = 0, green = 0, blue = 0;
  const HRESULT hr = filter.GetRelatedColor(&red, &green, &blue);
  if (SUCCEEDED(hr)) call.Answer("color", json::array({red, green, blue}));
  return hr;
}

// As the owner of the chains does: out of them first, then deleted.
HRESULT Delete(KRVHostAskCall&, KRVTPSFilter& filter) {
  for (KRVRawCollPV* chain : {KRVTPSFilter::LISTE_DE_FILTRES_COURANT, KRVHostCommittedChain()})
    if (chain)
      while (int at = chain->Locate(&filter)) chain->RemovePosition(at);
  delete &filter;
  return S_OK;
}

// As the browser command and the annotation services do: the chain is made when there is none.
HRESULT Append(KRVHostAskCall& call, KRVTPSFilter& filter) {
  if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Append(&filter);
  call.Answer("size", KRVTPSFilter::LISTE_DE_FILTRES_COURANT->Size());
  return S_OK;
}

KRVHostAskRow Row(const char* operation, std::vector<KRVHostAskRow::Argument> arguments,
                  const char* doc, HRESULT (*call)(KRVHostAskCall&)) {
  return KRVHostAskRow::OfClass("KRVTPSFilter", operation, std::move(arguments), doc, call);
}

const std::vector<KRVHostAskRow> kRows = {
    Row("KRVTPSFilter",
        {{"choice", Type::Text, "\"ChoiceAll\" ... \"ChoiceCapture\"", false},
         {"detail", Type::Text, "the type, supertype, operator or alias text", false},
         {"value", Type::Number, "the value of a \"By value\" filter", false},
         {"features", Type::Objects, "the objects of a \"By feature\" filter", false},
         {"group", Type::Integer, "1: also the annotations grouped with those kept", false},
         {"red", Type::Integer, "the related colour, with green and blue", false},
         {"green", Type::Integer, "the green of the related colour", false},
         {"blue", Type::Integer, "the blue of the related colour", false},
         {"mode", Type::Integer, "0 none, 1 refine, 2 union", false},
         {"source", Type::Text, "instead of the rest: the filter to copy", false}},
        "a new filter as the dialog builds it, or a registered copy of source; answers name; "
        "E_INVALIDARG for an unknown choice or source",
        Make),
    Row("operator==", {kFilter, {"other", Type::Text, "the filter to compare with"}},
        "whether both select the same thing; answers equal (0 or 1)", OnFilter<Equal>),
    Row("GetAssociatedMessage", {kFilter}, "its description for the user; answers message",
        OnFilter<Message>),
    Row("GetFilterGroup", {kFilter}, "answers group", OnFilter<Group>),
    Row("GetFilterMode", {kFilter}, "answers mode", OnFilter<Mode>),
    Row("GetRelatedColor", {kFilter}, "answers color [r, g, b]; E_FAIL when it has none",
        OnFilter<Color>),
    Row("AppendToCurrentChain", {kFilter},
        "appends it to the current chain (made when there is none); answers size",
        OnFilter<Append>),
    Row("~KRVTPSFilter", {kFilter}, "deletes it, out of the chains that hold it", OnFilter<Delete>),
    Row("DeleteAllFilters", {}, "deletes every filter, the registry and the current chain",
        [](KRVHostAskCall&) {
          KRVTPSFilter::DeleteAllFilters();
          return S_OK;
        }),
    Row("DumpFilters", {}, "makes sure the registry exists",
        [](KRVHostAskCall&) {
          KRVTPSFilter::DumpFilters();
          return S_OK;
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

// What the modules made they delete when they are unloaded.
struct DeleteFiltersAtUnload {
  ~DeleteFiltersAtUnload() { KRVTPSFilter::DeleteAllFilters(); }
} g_DeleteFiltersAtUnload;

}  // namespace
