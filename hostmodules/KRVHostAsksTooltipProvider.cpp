/*
 * Builds a tooltip from a picked path and asks it for its lines or its links, or tells it that a
 * link was clicked. Every ask goes through TooltipOf and makes its own provider, so no tooltip is
 * kept from one ask to the next. A click therefore has to name the pick again along with the link
 * identifier, and the identifier is looked at by a newly built tooltip, not by the one that listed
 * the links.
 */
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVHostTooltipProviderOf.h"
#include "KRVIHuxTooltip.h"

// What the host's immersive tooltip display asks a tooltip provider built over the item
// providers of a pick, as the host builds one for the object under the pointer.
namespace {

using Type = KRVHostAskRow::Argument::Type;

// The tooltip of the pick's item providers, as the display sees it; null with `status` when it
// cannot be built.
KRVIHuxTooltip_var TooltipOf(KRVHostAskCall& call, HRESULT& status) {
  auto provider = KRVHostTooltipProviderOf(call.Path("path"), status);
  // The provider is queried for the tooltip interface. A null result always leaves E_NOINTERFACE
  // in the status, in place of whatever the building of the provider wrote there.
  KRVIHuxTooltip_var tooltip(provider.get());
  if (!tooltip) status = E_NOINTERFACE;
  return tooltip;
}

// An empty list gives [] and not null, because the result starts as an array.
nlohmann::json TextsOf(const KRVListValKRVUnicodeString& lines) {
  nlohmann::json texts = nlohmann::json::array();
  for (const KRVUnicodeString& line : lines) texts.push_back(line.Std());
  return texts;
}

constexpr const char* kOf = "KRV3DMTooltipProvider";

const KRVHostAskRow::Argument kPick = {"path", Type::Path,
                                       "the pick whose item providers the tooltip is built over"};

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfClass(kOf, "GetDisplayInfo", {kPick},
                           "the lines of the tooltip; answers lines",
                           [](KRVHostAskCall& call) {
                             HRESULT hr = S_OK;
                             KRVIHuxTooltip_var tooltip = TooltipOf(call, hr);
                             if (!tooltip) return hr;
                             KRVListValKRVUnicodeString lines;
                             // From here on hr is the operation's own status; the one left by
                             // building the tooltip no longer counts.
                             hr = tooltip->GetDisplayInfo(lines);
                             call.Answer("lines", TextsOf(lines));
                             return hr;
                           }),
    KRVHostAskRow::OfClass(
        kOf, "GetHyperLinks", {kPick},
        "the hyperlinks of the tooltip; answers links: [{id, text}], the id being what "
        "OnSelectHyperLink takes",
        [](KRVHostAskCall& call) {
          HRESULT hr = S_OK;
          KRVIHuxTooltip_var tooltip = TooltipOf(call, hr);
          if (!tooltip) return hr;
          KRVListValKRVString identifiers;
          KRVListValKRVUnicodeString texts;
          hr = tooltip->GetHyperLinks(identifiers, texts);
          // Converted once before the loop, so that the texts can be reached by index while the
          // identifiers are iterated.
          const nlohmann::json textList = TextsOf(texts);
          nlohmann::json links = nlohmann::json::array();
          size_t i = 0;
          for (const KRVString& identifier : identifiers) {
            // Identifiers and texts are paired by position, and the identifiers decide how many
            // links there are. With identifiers a, b, c and texts x, y the third link is {c, ""};
            // a text beyond the last identifier is dropped. The two key and value pairs in braces
            // become one JSON object, not a nested array.
            links.push_back({{"id", identifier.Std()},
                             {"text", i < textList.size() ? textList[i] : nlohmann::json("")}});
            ++i;
          }
          call.Answer("links", std::move(links));
          return hr;
        }),
    KRVHostAskRow::OfClass(
        kOf, "OnSelectHyperLink",
        {kPick, {"link", Type::Text, "the identifier of the hyperlink (any string)"}},
        "the user clicks a hyperlink of the tooltip; what opened is in \"openedLinks\"; "
        "answers nothing",
        [](KRVHostAskCall& call) {
          HRESULT hr = S_OK;
          KRVIHuxTooltip_var tooltip = TooltipOf(call, hr);
          if (!tooltip) return hr;
          return tooltip->OnSelectHyperLink(KRVString(call.Text("link")));
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
