/*
 * Builds the tooltip items of a light model object by asking it, one after another, for the
 * interfaces it supports. GetTooltipItems first reads two mode flags from a service, which decide
 * whether attributes get items and whether links are passed on as selectable. It then appends, in
 * this order, a comment with the dimension limits, one item per URL and a comment with the
 * object's text. Failed calls for a text count as empty text, so an object with nothing to show
 * still answers S_OK.
 */
#include "KRVETPSLightToolipItemProvider.h"

#include <cstdio>
#include <memory>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipItemURL.h"
#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVExtensionDictionary.h"
#include "KRVIDMUURLLink.h"
#include "KRVIMBXHyperlinksManager.h"
#include "KRVIMBXPLMServices.h"
#include "KRVITPSAttribute.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSFlagNote.h"
#include "KRVITPSNoteSource.h"
#include "KRVITPSTextSource.h"
#include "KRVITTRSOnDemandDisplay.h"
#include "KRVWideString.h"

namespace {
constexpr const char* kClassName = "KRVETPSLightToolipItemProvider";

// Asks `get` for a wide string of the model and takes it over: its text, the buffer freed;
// empty when the call fails.
template <class I, class Get>
KRVUnicodeString WideOf(I* facet, Get get) {
  // The buffer is converted and freed before the result is tested, so one handed out by a failing
  // call is released too.
  wchar_t* text = nullptr;
  HRESULT hr = (facet->*get)(&text);
  KRVUnicodeString converted = KRVUnicodeFromWide(text);
  KRVFreeWideString(text);
  return SUCCEEDED(hr) ? converted : KRVUnicodeString();
}

std::string Formatted(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

void AppendItem(KRVListValKRVBaseUnknown_var& items, KRVBaseUnknown* created) {
  if (!KRVDfuCheckPointer(created)) return;
  items.Append(KRVBaseUnknown_var::Adopt(created));
}

// The limits as "name (lower / upper)" and the second text "head#tail" as "head\n(tail)"; a
// second text without "#" is all head.
KRVUnicodeString LimitsText(KRVITPSDimensionLimits* limits) {
  // For example, name "D1", limits -0.1 and 0.2 and second text "H7#fit" give "D1 (-0.1 / +0.2)",
  // then "H7", then "(fit)", on three lines. Without a name the numbers are dropped, but the
  // second text still appears.
  std::string text;
  std::string name = WideOf(limits, &KRVITPSDimensionLimits::GetName).Std();
  double lower = 0.0, upper = 0.0;
  if (!name.empty() && SUCCEEDED(limits->GetLimits(lower, upper))) {
    // The upper limit's sign comes from the number: "+0.2", and "-0.05" rather than "+-0.05".
    text = name + " (" + Formatted("%g", lower) + " / " + Formatted("%+g", upper) + ")";
  }
  std::string second = WideOf(limits, &KRVITPSDimensionLimits::GetSecondText).Std();
  if (!second.empty()) {
    if (!text.empty()) text += "\n";
    // Only the first "#" splits: "a#b#c" becomes "a" and "(b#c)".
    size_t hash = second.find('#');
    if (hash == std::string::npos)
      text += second;
    else
      text += second.substr(0, hash) + "\n(" + second.substr(hash + 1) + ")";
  }
  return KRVUnicodeString(std::move(text));
}

// The object's text: its text facet or flag note, else its hyperlinks, else its note or, for an
// attribute, what it shows on demand.
KRVUnicodeString TextOf(KRVBaseUnknown* object, bool attribute) {
  // The flag note is asked only when there is no text source; a text source that answers empty
  // leads straight to the hyperlinks.
  KRVUnicodeString text;
  if (KRVITPSTextSource_var source(object); source)
    text = WideOf(source.get(), &KRVITPSTextSource::GetText);
  else if (KRVITPSFlagNote_var flag(object); flag)
    text = WideOf(flag.get(), &KRVITPSFlagNote::GetFlagNoteText);
  if (!text.IsNull()) return text;

  if (KRVIMBXHyperlinksManager_var links(object); links)
    if (FAILED(links->GetHyperlinksText(text))) text = KRVUnicodeString();
  if (!text.IsNull()) return text;

  // A note source, even with an empty note, keeps the on-demand text from being asked.
  if (KRVITPSNoteSource_var note(object); note) {
    text = WideOf(note.get(), &KRVITPSNoteSource::GetNote);
  } else if (attribute) {
    if (KRVITTRSOnDemandDisplay_var onDemand(object); onDemand)
      if (FAILED(onDemand->GetOnDemandText(text))) text = KRVUnicodeString();
  }
  return text;
}
}  // namespace

extern "C" KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemProviderKRVETPSLightToolipItemProvider(
    KRVBaseUnknown* object) {
  return object ? new KRVETPSLightToolipItemProvider(object) : nullptr;
}

namespace {
// Its initializer calls MetaObject() during static initialization; the descriptor is a
// function-local static, so it is built by then.
const KRVExtensionRegistration g_Provider(
    KRVETPSLightToolipItemProvider::MetaObject(), "KRVI3DMTooltipItemProvider",
    "CreateBOAKRVI3DMTooltipItemProviderKRVETPSLightToolipItemProvider",
    &CreateBOAKRVI3DMTooltipItemProviderKRVETPSLightToolipItemProvider);
}  // namespace

const KRVMetaObject& KRVETPSLightToolipItemProvider::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::TypeExtension(kClassName, KRVBaseUnknown::MetaObject(),
                                     {"KRVTPSLightTPS", "KRVTPSLightCapture",
                                      "KRVTPSLightAttribute", "KRVTPSLightView", "KRVTPSLightCG"});
  return meta;
}

HRESULT KRVETPSLightToolipItemProvider::GetTooltipItems(KRVListValKRVBaseUnknown_var& items) {
  KRVIMBXPLMServices* services = nullptr;
  KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, &services);
  if (!KRVDfuCheckPointer(services)) return E_FAIL;
  bool lightMode = false, fullHighlight = false;
  services->IsLightMode(lightMode);
  services->IsLightFullHighlight(fullHighlight);
  // Only the two flags are needed, so the service is released here, ahead of every later return.
  services->Release();
  // False only in light mode without full highlight. Attributes then get no items, while other
  // objects keep theirs, with links marked not selectable.
  const bool selectable = fullHighlight || !lightMode;

  KRVBaseUnknown* object = GetExtendedObject();
  if (!KRVDfuCheckPointer(object)) return E_FAIL;
  const bool attribute = static_cast<bool>(KRVITPSAttribute_var(object));
  if (attribute && !selectable) return S_OK;

  if (KRVITPSDimensionLimits_var limits(object); limits) {
    KRVUnicodeString text = LimitsText(limits.get());
    if (!text.IsNull()) AppendItem(items, new KRV3DMTooltipItemComment(KRVUnicodeString(), text));
  }

  if (KRVIDMUURLLink_var link(object); link) {
    KRVListValKRVUnicodeString* urls = nullptr;
    link->GetURLs(urls);
    // The caller owns the returned list, so it is deleted at the end of this block; a null list
    // adds nothing.
    std::unique_ptr<KRVListValKRVUnicodeString> owned(urls);
    if (owned)
      for (const KRVUnicodeString& url : *owned)
        AppendItem(items, new KRV3DMTooltipItemURL(url, url, KRVUnicodeString(), selectable));
  }

  KRVUnicodeString text = TextOf(object, attribute);
  if (!text.IsNull()) AppendItem(items, new KRV3DMTooltipItemComment(KRVUnicodeString(), text));
  return S_OK;
}
