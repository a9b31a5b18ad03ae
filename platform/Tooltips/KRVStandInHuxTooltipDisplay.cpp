/*
 * Stands in for a tooltip display by recording calls rather than drawing. Initialize has to come
 * before Show, which copies the tooltip's lines and links as they are at that moment and holds on
 * to the tooltip, so that ClickLink can pass a click back to it. Constructor and destructor keep a
 * shared list of live instances, which Displays exposes.
 */
#include "KRVStandInHuxTooltipDisplay.h"

#include <algorithm>

#include "KRVComponentRegistry.h"
#include "KRVJournal.h"

namespace {

std::vector<KRVStandInHuxTooltipDisplay*>& Live() {
  static std::vector<KRVStandInHuxTooltipDisplay*> live;
  return live;
}

KRVBaseUnknown* CreateDisplay() {
  return new KRVStandInHuxTooltipDisplay;
}

const KRVComponentRegistration g_Registration(KRVIHuxTooltipDisplay::ComponentName, &CreateDisplay);

}  // namespace

const KRVMetaObject& KRVStandInHuxTooltipDisplay::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInHuxTooltipDisplay", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}

const std::vector<KRVStandInHuxTooltipDisplay*>& KRVStandInHuxTooltipDisplay::Displays() {
  return Live();
}

KRVStandInHuxTooltipDisplay::KRVStandInHuxTooltipDisplay() {
  Live().push_back(this);
}

KRVStandInHuxTooltipDisplay::~KRVStandInHuxTooltipDisplay() {
  std::erase(Live(), this);
}

// The tooltip is ignored here; nothing counts as shown until Show.
HRESULT KRVStandInHuxTooltipDisplay::Initialize(void* displayHandle, KRVIHuxTooltip*) {
  KRVJournal::Record("InitializeTooltipDisplay", "KRVHuxTooltip");
  _pHandle = displayHandle;
  ++_Initializations;
  return S_OK;
}

HRESULT KRVStandInHuxTooltipDisplay::Refresh() {
  KRVJournal::Record("RefreshTooltipDisplay", "KRVHuxTooltip");
  ++_Refreshes;
  return S_OK;
}

HRESULT KRVStandInHuxTooltipDisplay::Show(KRVIHuxTooltip* tooltip) {
  // Checked before anything changes, so a refused call leaves the previous tooltip, lines and
  // links in place.
  if (_Initializations == 0 || !tooltip) return E_UNEXPECTED;
  _pShown = KRVIHuxTooltip_var(tooltip);
  _Lines.clear();
  _Links.clear();
  KRVListValKRVUnicodeString lines;
  // The result is not looked at: a tooltip that answers E_NOTIMPL and appends nothing shows as
  // zero lines.
  tooltip->GetDisplayInfo(lines);
  for (const KRVUnicodeString& line : lines) _Lines.push_back(line.Std());
  KRVListValKRVString identifiers;
  KRVListValKRVUnicodeString texts;
  tooltip->GetHyperLinks(identifiers, texts);
  // These lists are 1-based. An identifier without a matching text still gets a link: 3
  // identifiers and 2 texts give 3 links, the last with empty text.
  for (int i = 1; i <= identifiers.Size(); ++i)
    _Links.push_back({identifiers[i].Std(), i <= texts.Size() ? texts[i].Std() : std::string()});
  ++_Shows;
  KRVJournal::Record(
      "ShowTooltipDisplay", "KRVHuxTooltip",
      std::to_string(_Lines.size()) + " lines, " + std::to_string(_Links.size()) + " links");
  return S_OK;
}

HRESULT KRVStandInHuxTooltipDisplay::ClickLink(const std::string& identifier) {
  if (!_pShown) return E_FAIL;
  KRVJournal::Record("ClickTooltipLink", "KRVHuxTooltip", identifier);
  return _pShown->OnSelectHyperLink(KRVString(identifier));
}
