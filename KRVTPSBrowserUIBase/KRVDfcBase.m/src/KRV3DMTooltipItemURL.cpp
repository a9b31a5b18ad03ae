/*
 * Defines the tooltip item whose link can be opened, and registers how it is reached through two
 * interfaces: the item itself for KRVI3DMTooltipItem, and a tie object around it for
 * KRVI3DMTooltipItemLink. OpenLink passes through the base checks, then the link policy, and last
 * hands the link to the help command.
 */
#include "KRV3DMTooltipItemURL.h"

#include "KRV3DMTooltipLinkPolicy.h"
#include "KRVCommandHeader.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVExtensionDictionary.h"
#include "KRVI3DMTooltipItemLink.h"

namespace {
constexpr const char* kClassName = "KRV3DMTooltipItemURL";

// Null when the object is null or its implementation is not a KRV3DMTooltipItemURL, so both
// creators refuse foreign objects the same way.
KRV3DMTooltipItemURL* AsURL(KRVBaseUnknown* object) {
  return dynamic_cast<KRV3DMTooltipItemURL*>(object ? object->GetImpl() : nullptr);
}
}  // namespace

extern "C" KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemURL(KRVBaseUnknown* object) {
  KRV3DMTooltipItemURL* item = AsURL(object);
  // The item is its own implementation of the interface, so the caller gets the same object with
  // one more reference.
  if (item) item->AddRef();
  return item;
}

extern "C" KRVBaseUnknown* CreateTIEKRVI3DMTooltipItemLinkKRV3DMTooltipItemURL(
    KRVBaseUnknown* object) {
  KRV3DMTooltipItemURL* item = AsURL(object);
  // Tested before the reference is added, so a refused object leaves no reference behind.
  if (!item) return nullptr;
  item->AddRef();  // the tie takes this reference over
  return new KRVTIEKRVI3DMTooltipItemLink<KRV3DMTooltipItemURL>(item);
}

namespace {
const KRVExtensionRegistration g_Item(KRV3DMTooltipItemURL::MetaObject(), "KRVI3DMTooltipItem",
                                      "CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemURL",
                                      &CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemURL);
const KRVExtensionRegistration g_Link(KRV3DMTooltipItemURL::MetaObject(), "KRVI3DMTooltipItemLink",
                                      "CreateTIEKRVI3DMTooltipItemLinkKRV3DMTooltipItemURL",
                                      &CreateTIEKRVI3DMTooltipItemLinkKRV3DMTooltipItemURL);
}  // namespace

const KRVMetaObject& KRV3DMTooltipItemURL::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRV3DMTooltipItemAdapt::MetaObject());
  return meta;
}

KRV3DMTooltipItemURL::KRV3DMTooltipItemURL(const KRVUnicodeString& title,
                                           const KRVUnicodeString& linkText,
                                           const KRVUnicodeString& comment,
                                           unsigned char linkSelectable)
    : KRV3DMTooltipItemAdapt(title, linkText, comment, linkSelectable) {}

KRV3DMTooltipItemURL::~KRV3DMTooltipItemURL() = default;

unsigned char KRV3DMTooltipItemURL::IsLinkSelectable() {
  return _LinkSelectable;
}

HRESULT KRV3DMTooltipItemURL::OpenLink() {
  HRESULT hr = KRV3DMTooltipItemAdapt::OpenLink();
  // S_FALSE passes this check because it counts as success. The next line then returns it
  // unchanged, and an unselectable link never reaches the policy or the command.
  if (!KRVDfuCheckBool(SUCCEEDED(hr))) return E_UNEXPECTED;
  if (hr != S_OK) return hr;
  // The link comes from the model: only a well-formed address of an allowed scheme opens.
  if (const char* refusal = KRV3DMTooltipLinkPolicy::Refusal(_LinkText.Std())) {
    // The refusal is a fixed text that names the reason; the link itself is not put in the report.
    KRVDfuAssert::Report(KRVDfuAssert::BoolIsFalse, refusal, __FILE__, __LINE__);
    return E_UNEXPECTED;
  }
  KRVCommandHeader* header = KRVCommandHeader::GetHeaderFromList(HelpHeader, 1);
  if (!KRVDfuCheckPointer(header)) return E_UNEXPECTED;
  // One argument of the help command, never a command line.
  header->SetArgument(_LinkText.ConvertToChar());
  // The command reads the argument set just before, so the order of the two calls matters; the
  // argument is replaced once the start call has returned.
  header->StartCommand();
  header->SetArgument("");
  return S_OK;
}

HRESULT KRV3DMTooltipItemURL::GetLinkText(KRVUnicodeString& text) {
  text = _LinkText;
  return S_OK;
}
