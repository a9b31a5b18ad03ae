/*
 * Supplies the bar with its content: a single hide/show command, its icon, style and help texts,
 * and the offset of the bar. The constructor creates the command and puts it in _Items, from which
 * GetItems serves the view. A tie object makes the model available as KRVIBarViewModel.
 */
#include "KRVTPSBarViewModel.h"

#include "KRVCommand.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"
#include "KRVMakePath.h"
#include "KRVMsgCatalog.h"

namespace {
const char* const kCatalog = "KRVTPSBubbleBar";
// The style of the bar's buttons.
constexpr int kItemStyle = 2;
// The icons' directory, made once.
const KRVString kIconDirectory("normal");
}  // namespace

const KRVMetaObject& KRVTPSBarViewModel::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSBarViewModel", KRVExtIBarViewModel::MetaObject());
  return meta;
}

KRVTPSBarViewModel::KRVTPSBarViewModel()
    : _HideShowItem(KRVBaseUnknown_var::Adopt(new KRVCommand("LightTPSHideShowVIDContext"))) {
  // The command is kept under its own name as well as in the list, so that GetIconName can
  // recognize it.
  _Items.Append(_HideShowItem);
}

HRESULT KRVTPSBarViewModel::GetItems(KRVBaseUnknown*, KRVListValKRVBaseUnknown_var& items) {
  // Items are added to what the caller's list already holds; it is not emptied first.
  for (const KRVBaseUnknown_var& item : _Items)
    if (item) items.Append(item);
  return S_OK;
}

HRESULT KRVTPSBarViewModel::GetItemStyle(KRVBaseUnknown*, int& style) {
  style = kItemStyle;
  return S_OK;
}

HRESULT KRVTPSBarViewModel::GetIconName(KRVBaseUnknown* item, int, KRVString& name) {
  // The implementations are compared, because two interface pointers to one object may differ. For
  // another item the name stays as it was, still with S_OK.
  if (item && _HideShowItem && item->GetImpl() == _HideShowItem->GetImpl())
    name = KRVMakePath(kIconDirectory, "I_SwapHideShow.bmp");
  return S_OK;
}

HRESULT KRVTPSBarViewModel::GetShortHelp(KRVBaseUnknown*, KRVUnicodeString& text) {
  // The item is not looked at: the bar has one command, and the text is that command's.
  text = KRVMsgCatalog::BuildMessage(kCatalog, "KRVTPSBubleBarHideShow.ShortHelp");
  return S_OK;
}

HRESULT KRVTPSBarViewModel::GetHelp(KRVBaseUnknown*, KRVUnicodeString& text) {
  text = KRVMsgCatalog::BuildMessage(kCatalog, "KRVTPSBubleBarHideShow.Help");
  return S_OK;
}

HRESULT KRVTPSBarViewModel::GetBarOffset(KRVMathPoint2Df& offset) {
  offset = _Offset;
  return S_OK;
}

HRESULT KRVTPSBarViewModel::SetBarOffset(const KRVMathPoint2Df& offset) {
  // Kept as given, without a range check, and handed back unchanged by GetBarOffset.
  _Offset = offset;
  return S_OK;
}

namespace {
KRVBaseUnknown* CreateTIEKRVIBarViewModelKRVTPSBarViewModel(KRVBaseUnknown* object) {
  // The object must not be null here; its implementation is taken to be the model without a test.
  auto* model = static_cast<KRVTPSBarViewModel*>(object->GetImpl());
  model->AddRef();
  KRVBaseUnknown* tie = KRVDfcCreate<KRVTIEKRVIBarViewModel<KRVTPSBarViewModel>>(model);
  if (!tie) model->Release();
  return tie;
}

const KRVExtensionRegistration g_Registration(KRVTPSBarViewModel::MetaObject(),
                                              KRVIBarViewModel::Iid().Name(),
                                              "CreateTIEKRVIBarViewModelKRVTPSBarViewModel",
                                              &CreateTIEKRVIBarViewModelKRVTPSBarViewModel);
}  // namespace
