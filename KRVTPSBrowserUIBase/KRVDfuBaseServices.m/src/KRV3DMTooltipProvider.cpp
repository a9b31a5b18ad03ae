/*
 * Merges the items of several tooltip providers into one tooltip made of text lines and
 * hyperlinks, and opens the link that is picked. The constructor gathers the items into one list,
 * which the display methods read again on each call. A link's identifier is its item's position in
 * that list, counted from 1: GetHyperLinks writes it and OnSelectHyperLink reads it back, so the
 * list must keep its order in between. CheckTooltip tells beforehand whether there is anything to
 * show.
 */
#include "KRV3DMTooltipProvider.h"

#include <algorithm>
#include <string>

#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVExtensionDictionary.h"
#include "KRVI3DMTooltipItem.h"
#include "KRVI3DMTooltipItemLink.h"
#include "KRVI3DMTooltipItemProvider.h"
#include "KRVIHuxTooltip.h"

namespace {

std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// The position that a hyperlink identifier names: digits only, nothing before or after them,
// within [1, count]; 0 otherwise.
int PositionOf(const std::string& identifier, int count) {
  // Ten digits are enough for the largest int, and even 9999999999 fits a long long, so the sum
  // cannot overflow before it is compared with count. With count 3, "2" and "02" give 2, while
  // "4", "+2" and "2 " give 0.
  if (identifier.empty() || identifier.size() > 10) return 0;
  long long value = 0;
  for (char c : identifier) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= count ? static_cast<int>(value) : 0;
}

KRV3DMTooltipProvider* AsProvider(KRVBaseUnknown* object) {
  return dynamic_cast<KRV3DMTooltipProvider*>(object ? object->GetImpl() : nullptr);
}

}  // namespace

extern "C" KRVBaseUnknown* CreateTIEKRVIHuxTooltipKRV3DMTooltipProvider(KRVBaseUnknown* object) {
  KRV3DMTooltipProvider* provider = AsProvider(object);
  if (!provider) return nullptr;
  provider->AddRef();  // the tie takes this reference over
  return new KRVTIEKRVIHuxTooltip<KRV3DMTooltipProvider>(provider);
}

namespace {
const KRVExtensionRegistration g_Tooltip(KRV3DMTooltipProvider::MetaObject(), "KRVIHuxTooltip",
                                         "CreateTIEKRVIHuxTooltipKRV3DMTooltipProvider",
                                         &CreateTIEKRVIHuxTooltipKRV3DMTooltipProvider);
}  // namespace

const KRVMetaObject& KRV3DMTooltipProvider::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRV3DMTooltipProvider", KRVAdapterHuxTooltip::MetaObject());
  return meta;
}

KRV3DMTooltipProvider::KRV3DMTooltipProvider(KRVListValKRVBaseUnknown_var& providers) {
  if (!KRVDfuCheckBool(providers.Size() > 0)) return;
  for (const KRVBaseUnknown_var& entry : providers) {
    KRVI3DMTooltipItemProvider_var itemProvider(entry);
    // An entry without the item provider interface adds no items, yet it stays in
    // _TooltipProviders, because the whole list is appended at the end.
    if (!KRVDfuCheckHandler(itemProvider)) continue;
    KRVListValKRVBaseUnknown_var items;
    itemProvider->GetTooltipItems(items);
    _Items.Append(items);
  }
  _TooltipProviders.Append(providers);
}

KRV3DMTooltipProvider::~KRV3DMTooltipProvider() = default;

// One item with a title, a link text or a comment is enough. A comment made of carriage returns
// alone counts as empty, as GetDisplayInfo would make no line of it.
unsigned char KRV3DMTooltipProvider::CheckTooltip() {
  for (int i = _Items.Size(); i >= 1; --i) {
    KRVI3DMTooltipItem_var item(_Items[i]);
    if (!KRVDfuCheckHandler(item)) continue;
    KRVUnicodeString title;
    item->GetTitle(title);
    if (!title.IsNull()) return 1;
    if (KRVI3DMTooltipItemLink_var link{_Items[i]}) {
      KRVUnicodeString linkText;
      link->GetLinkText(linkText);
      if (KRVDfuCheckBool(!linkText.IsNull())) return 1;
    }
    KRVUnicodeString comment;
    item->GetComment(comment);
    if (!WithoutCarriageReturns(comment.Std()).empty()) return 1;
  }
  return 0;
}

const KRVListValKRVBaseUnknown_var& KRV3DMTooltipProvider::GetTooltipProviders() {
  return _TooltipProviders;
}

HRESULT KRV3DMTooltipProvider::GetDisplayInfo(KRVListValKRVUnicodeString& lines) {
  std::string text;
  for (const KRVBaseUnknown_var& entry : _Items) {
    KRVI3DMTooltipItem_var item(entry);
    if (!KRVDfuCheckHandler(item)) continue;
    KRVUnicodeString comment;
    item->GetComment(comment);
    // The separator goes in front of a comment once some text exists, so null comments add no
    // blank lines.
    if (!comment.IsNull() && !text.empty()) text += '\n';
    text += comment.Std();
  }
  if (text.empty()) return S_OK;

  text = WithoutCarriageReturns(std::move(text));
  std::string::size_type start = 0;
  // Blank lines inside the text are kept, but a final newline adds none: "a\r\n\r\nb\n" gives "a",
  // "" and "b".
  for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.Append(KRVUnicodeString(text.substr(start, end - start)));
    start = end + 1;
  }
  if (start < text.size()) lines.Append(KRVUnicodeString(text.substr(start)));
  return S_OK;
}

HRESULT KRV3DMTooltipProvider::GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int&) {
  return GetDisplayInfo(lines);
}

HRESULT KRV3DMTooltipProvider::GetHyperLinks(KRVListValKRVString& identifiers,
                                             KRVListValKRVUnicodeString& texts) {
  for (int i = 1; i <= _Items.Size(); ++i) {
    KRVI3DMTooltipItemLink_var link(_Items[i]);
    // Skipped items still use up their number: with links at items 1 and 3 the identifiers are "1"
    // and "3", so OnSelectHyperLink finds the same items.
    if (!link) continue;
    KRVI3DMTooltipItem_var item(_Items[i]);
    if (!KRVDfuCheckHandler(item)) continue;
    KRVUnicodeString text;
    item->GetTitle(text);
    // The title takes precedence; the link's own text stands in when there is none.
    if (text.IsNull()) link->GetLinkText(text);
    if (!KRVDfuCheckBool(!text.IsNull())) continue;
    texts.Append(text);
    identifiers.Append(KRVString(std::to_string(i)));
  }
  return S_OK;
}

HRESULT KRV3DMTooltipProvider::GetHypersLinks(KRVListValKRVString& identifiers,
                                              KRVListValKRVUnicodeString& texts, const int&) {
  return GetHyperLinks(identifiers, texts);
}

HRESULT KRV3DMTooltipProvider::GetHyperLinkTooltip(const KRVString&, KRVUnicodeString&) {
  return S_OK;
}

HRESULT KRV3DMTooltipProvider::OnSelectHyperLink(const KRVString& identifier) {
  if (identifier.IsNull()) return S_OK;
  // A position read from the display: a plain number of an item, nothing more.
  const int position = PositionOf(identifier.Std(), _Items.Size());
  if (!KRVDfuCheckBool(position != 0)) return E_UNEXPECTED;
  KRVI3DMTooltipItemLink_var link(_Items[position]);
  if (!KRVDfuCheckHandler(link)) return E_UNEXPECTED;
  link->OpenLink();
  return S_OK;
}

HRESULT KRV3DMTooltipProvider::GetCount(int& count) {
  count = 1;
  return S_OK;
}
