/*
 * Answers named questions about a path by calling functions a library exports, resolved by symbol
 * at run time. A row of the table ties a question's name to a function that finds the entries it
 * needs, calls them on the path and turns the lists or texts they fill in into JSON. A row returns
 * false, with a text in `error`, when an entry is not exported or the provider gives no tooltip
 * interface; a failing status from the library is not such a failure, and is either part of the
 * answer or dropped. Rows keep no state between calls, so each tooltip question builds a provider
 * of its own.
 */
#include <algorithm>
#include <new>

#include "KRV3DMTooltipProvider.h"
#include "KRVHostAskRow.h"
#include "KRVIHuxTooltip.h"
#include "KRVIMBXSet.h"
#include "KRVLibraryLoader.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVStandInScene.h"

namespace {

using json = nlohmann::json;

// The exported entries the questions call. The shell loads the library at run time and links
// nothing of it, so it resolves them as a host's loader does, by their symbols; the classes'
// headers give only their types and sizes.
using ProvidersOfPath = HRESULT (*)(KRVPathElement* path, KRVListValKRVBaseUnknown_var& providers);
using TextOfPath = HRESULT (*)(KRVPathElement* path, KRVUnicodeString& text);
using ProviderConstructor = void (*)(void* self, KRVListValKRVBaseUnknown_var& providers);
using AnnotationsOfPath = HRESULT (*)(KRVPathElement* path,
                                      KRVListValKRVBaseUnknown_var& annotations);
using ShowRelatedOf = HRESULT (*)(KRVBaseUnknown_var& root,
                                  KRVListValKRVBaseUnknown_var& relatedAnnotations);

// KRVDfuRelatedObjectsToolbox::GetRelatedAnnotations(KRVPathElement*,
// KRVListValKRVBaseUnknown_var&)
constexpr const char* kRelatedOfPath =
    "_ZN27KRVDfuRelatedObjectsToolbox21GetRelatedAnnotationsEP14KRVPathElementR8KRVList1I6KRVVarI"
    "14KRVBaseUnknownEE";
// KRVDfuRelatedObjectsToolbox::GetAttachedAnnotations(KRVPathElement*,
// KRVListValKRVBaseUnknown_var&)
constexpr const char* kAttachedOfPath =
    "_ZN27KRVDfuRelatedObjectsToolbox22GetAttachedAnnotationsEP14KRVPathElementR8KRVList1I6KRVVar"
    "I14KRVBaseUnknownEE";
// KRVDfuRelatedObjectsToolbox::DisplayAnnotSetAndAnnotForRelatedAnnot(KRVBaseUnknown_var&,
// KRVListValKRVBaseUnknown_var&)
constexpr const char* kShowRelated =
    "_ZN27KRVDfuRelatedObjectsToolbox38DisplayAnnotSetAndAnnotForRelatedAnnotER6KRVVarI14KRVBaseU"
    "nknownER8KRVList1IS2_E";

// KRVDfuRelatedObjectsToolbox::GetTooltipMessage(KRVPathElement*, KRVListValKRVBaseUnknown_var&)
constexpr const char* kProvidersOfPath =
    "_ZN27KRVDfuRelatedObjectsToolbox17GetTooltipMessageEP14KRVPathElementR8KRVList1I6KRVVarI14"
    "KRVBaseUnknownEE";
// KRVDfuRelatedObjectsToolbox::GetTooltipMessage(KRVPathElement*, KRVUnicodeString&)
constexpr const char* kTextOfPath =
    "_ZN27KRVDfuRelatedObjectsToolbox17GetTooltipMessageEP14KRVPathElementR16KRVUnicodeString";
// KRV3DMTooltipProvider::KRV3DMTooltipProvider(KRVListValKRVBaseUnknown_var&)
constexpr const char* kProviderConstructor =
    "_ZN21KRV3DMTooltipProviderC1ER8KRVList1I6KRVVarI14KRVBaseUnknownEE";

// The cast to `F` is unchecked: nothing ties the function type to the symbol, so an alias such as
// TextOfPath and its symbol constant have to change together.
template <class F>
F Entry(const KRVLibraryLoader& library, const char* symbol, const char* what, std::string& error) {
  auto entry = reinterpret_cast<F>(library.FindSymbol(symbol));
  // `error` is written only on failure, so a caller that resolves two entries with one string ends
  // up with the message of the last that failed.
  if (!entry) error = std::string("the library exports no ") + what;
  return entry;
}

// Gives the name of the six listed statuses and eight uppercase hexadecimal digits for others: the
// value 0x80004002 becomes "0x80004002".
std::string StatusName(HRESULT hr) {
  static const std::pair<HRESULT, const char*> kNames[] = {
      {S_OK, "S_OK"},           {S_FALSE, "S_FALSE"},
      {E_FAIL, "E_FAIL"},       {E_UNEXPECTED, "E_UNEXPECTED"},
      {E_NOTIMPL, "E_NOTIMPL"}, {E_INVALIDARG, "E_INVALIDARG"}};
  for (const auto& [status, name] : kNames)
    if (hr == status) return name;
  char text[16];
  // The cast is needed because %X takes an unsigned value and a failing HRESULT is negative. The
  // text takes 11 characters with its terminator, so 16 are enough.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// True means the entry was found and called, not that it succeeded: its status is dropped, and a
// lookup that adds nothing looks like a path without providers.
bool Providers(const KRVLibraryLoader& library, KRVPathElement* path,
               KRVListValKRVBaseUnknown_var& providers, std::string& error) {
  auto lookup = Entry<ProvidersOfPath>(library, kProvidersOfPath, "related-objects toolbox", error);
  if (!lookup) return false;
  lookup(path, providers);
  return true;
}

// The tooltip of the path's item providers, seen as the immersive display sees it. The
// provider is built as a caller of the exported class builds it: storage of its size, then
// its constructor; its last release deletes it.
KRVIHuxTooltip_var Tooltip(const KRVLibraryLoader& library, KRVPathElement* path,
                           std::string& error) {
  KRVListValKRVBaseUnknown_var providers;
  if (!Providers(library, path, providers, error)) return {};
  auto construct =
      Entry<ProviderConstructor>(library, kProviderConstructor, "tooltip provider", error);
  if (!construct) return {};
  // The size comes from the class's header while the constructor comes from the library, so both
  // must agree on the layout. The constructor is called as a plain function whose first argument
  // is the object's address.
  void* storage = ::operator new(sizeof(KRV3DMTooltipProvider));
  construct(storage, providers);
  auto provider = KRVBaseUnknown_var::Adopt(static_cast<KRV3DMTooltipProvider*>(storage));
  // The interface query may give an empty handle. An error text is set in that case as in the two
  // earlier exits, so callers need to test nothing but the handle.
  KRVIHuxTooltip_var tooltip(provider.get());
  if (!tooltip) error = "the tooltip provider answers no KRVIHuxTooltip";
  return tooltip;
}

json NamesOf(const KRVListValKRVBaseUnknown_var& objects) {
  // Starting from an explicit array makes an empty list read [] in the report instead of null.
  json names = json::array();
  for (const KRVBaseUnknown_var& object : objects)
    names.push_back(KRVStandInScene::NameOf(object.get()));
  return names;
}

// The annotations the toolbox finds for the path with the entry `symbol`, by name.
bool Annotations(const KRVLibraryLoader& library, const char* symbol, KRVPathElement* path,
                 json& answer, std::string& error) {
  auto find = Entry<AnnotationsOfPath>(library, symbol, "related-objects toolbox", error);
  if (!find) return false;
  KRVListValKRVBaseUnknown_var annotations;
  const HRESULT hr = find(path, annotations);
  // The names are given whatever the status is, so a failing call still shows what it left in the
  // list.
  answer = {{"status", StatusName(hr)}, {"annotations", NamesOf(annotations)}};
  return true;
}

// Gives one entry per line, empty ones included, so an index into the result is an index into the
// list; "tooltipLinks" pairs texts with identifiers that way.
json Lines(const KRVListValKRVUnicodeString& lines) {
  json answer = json::array();
  for (const KRVUnicodeString& line : lines) answer.push_back(line.Std());
  return answer;
}

// The boolean after the description is true for "openLink" alone, the one row whose function reads
// its string argument. Find hands out pointers into this table, so it must stay constant.
const std::vector<KRVHostAskRow> kAsks = {
    {"tooltipProviders",
     "the tooltip item providers of the path (the related-objects toolbox), by name", false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) {
       KRVListValKRVBaseUnknown_var providers;
       if (!Providers(library, path, providers, error)) return false;
       answer = json::array();
       for (const KRVBaseUnknown_var& provider : providers)
         answer.push_back(KRVStandInScene::NameOf(provider.get()));
       return true;
     }},
    {"tooltipText", "the short-help text of the path (the related-objects toolbox), as lines",
     false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) {
       auto text = Entry<TextOfPath>(library, kTextOfPath, "related-objects toolbox", error);
       if (!text) return false;
       KRVUnicodeString message;
       text(path, message);
       answer = json::array();
       // Splits at newlines and keeps empty lines inside the text, but a final newline adds no
       // line: "a\n\nb" gives ["a", "", "b"], "a\n" gives ["a"], and an empty text gives [].
       std::string rest = message.Std();
       for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1))
         answer.push_back(rest.substr(0, end));
       if (!rest.empty()) answer.push_back(rest);
       return true;
     }},
    {"tooltipLines", "the lines of the tooltip of the path's providers (the tooltip provider)",
     false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) {
       KRVIHuxTooltip_var tooltip = Tooltip(library, path, error);
       if (!tooltip) return false;
       KRVListValKRVUnicodeString lines;
       tooltip->GetDisplayInfo(lines);
       answer = Lines(lines);
       return true;
     }},
    {"tooltipLinks",
     "the hyperlinks of that tooltip: [{id, text}], the id being what \"openLink\" takes", false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) {
       KRVIHuxTooltip_var tooltip = Tooltip(library, path, error);
       if (!tooltip) return false;
       KRVListValKRVString identifiers;
       KRVListValKRVUnicodeString texts;
       tooltip->GetHyperLinks(identifiers, texts);
       answer = json::array();
       // Identifiers lead and texts follow by position. With three identifiers and two texts the
       // third link gets the text ""; texts beyond the last identifier are left out.
       const json textList = Lines(texts);
       size_t i = 0;
       for (const KRVString& identifier : identifiers) {
         answer.push_back(
             {{"id", identifier.Std()}, {"text", i < textList.size() ? textList[i] : json("")}});
         ++i;
       }
       return true;
     }},
    {"openLink",
     "the user clicks the hyperlink \"link\" (any identifier string) of that tooltip: the "
     "status it answers; what opened is in \"openedLinks\"",
     true,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string& link,
        json& answer, std::string& error) {
       // The click goes to a newly built provider, not to the one that "tooltipLinks" listed, so
       // nothing but the identifier's text carries over between the two questions.
       KRVIHuxTooltip_var tooltip = Tooltip(library, path, error);
       if (!tooltip) return false;
       // The status is the whole answer, and a link the tooltip refuses is still an answered
       // question.
       answer = StatusName(tooltip->OnSelectHyperLink(link));
       return true;
     }},
    {"relatedAnnotations",
     "the annotations related to the path's object (the related-objects toolbox): status, "
     "annotations",
     false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) { return Annotations(library, kRelatedOfPath, path, answer, error); }},
    {"attachedAnnotations",
     "the annotations grouped with the path's annotation (the related-objects toolbox): status, "
     "annotations",
     false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) { return Annotations(library, kAttachedOfPath, path, answer, error); }},
    {"showRelated",
     "shows the annotations related to the path's object and hides the others of the visible "
     "sets under what holds the path's set, as the related-annotation command does: status, "
     "related",
     false,
     [](const KRVLibraryLoader& library, KRVPathElement* path, const std::string&, json& answer,
        std::string& error) {
       // Both entries are resolved before either is called, so a library lacking one of them fails
       // the question before the display has been touched.
       auto find =
           Entry<AnnotationsOfPath>(library, kRelatedOfPath, "related-objects toolbox", error);
       auto show = Entry<ShowRelatedOf>(library, kShowRelated, "related-objects toolbox", error);
       if (!find || !show) return false;
       KRVListValKRVBaseUnknown_var related;
       find(path, related);
       // The command's root: what holds the set the path runs through (the path's top when
       // it runs through none).
       KRVBaseUnknown_var root(path->GetTop());
       // Starts at 1 because a set's holder is the element before it. In a path product, part,
       // set, annotation the set is at 2 and the root becomes the part. With several sets the
       // deepest one decides; a set at 0 leaves the top as root.
       for (int i = 1; i < path->GetSize(); ++i)
         if (KRVIMBXSet_var((*path)[i])) root = KRVBaseUnknown_var((*path)[i - 1]);
       // Braced lists are evaluated from left to right, so the names are taken after `show` has
       // run and reflect any change it made to the list.
       answer = {{"status", StatusName(show(root, related))}, {"related", NamesOf(related)}};
       return true;
     }},
};

}  // namespace

const std::vector<KRVHostAskRow>& KRVHostAskRow::All() {
  return kAsks;
}

// Compares by content and case; an unknown name gives null, and a pointer returned stays valid as
// long as the table does.
const KRVHostAskRow* KRVHostAskRow::Find(std::string_view name) {
  auto it = std::find_if(kAsks.begin(), kAsks.end(),
                         [&](const KRVHostAskRow& row) { return name == row._Name; });
  return it == kAsks.end() ? nullptr : &*it;
}

std::vector<std::string> KRVHostAskRow::Names() {
  std::vector<std::string> names;
  for (const KRVHostAskRow& row : kAsks) names.emplace_back(row._Name);
  return names;
}
