/*
 * Defines a tooltip item that has a title and a comment but no link to follow, and registers the
 * function that answers it as KRVI3DMTooltipItem. The base class does the rest of the work.
 */
#include "KRV3DMTooltipItemComment.h"

#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"

namespace {
constexpr const char* kClassName = "KRV3DMTooltipItemComment";
}  // namespace

extern "C" KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemComment(
    KRVBaseUnknown* object) {
  // An object whose implementation is of another class gives null, as does a null object. The
  // reference added below belongs to the caller.
  auto* item = dynamic_cast<KRV3DMTooltipItemComment*>(object ? object->GetImpl() : nullptr);
  if (item) item->AddRef();
  return item;
}

namespace {
const KRVExtensionRegistration g_Item(KRV3DMTooltipItemComment::MetaObject(), "KRVI3DMTooltipItem",
                                      "CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemComment",
                                      &CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemComment);
}  // namespace

const KRVMetaObject& KRV3DMTooltipItemComment::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRV3DMTooltipItemAdapt::MetaObject());
  return meta;
}

// The flag 0 makes the inherited OpenLink end with S_FALSE.
KRV3DMTooltipItemComment::KRV3DMTooltipItemComment(const KRVUnicodeString& title,
                                                   const KRVUnicodeString& comment)
    : KRV3DMTooltipItemAdapt(title, KRVUnicodeString(), comment, 0) {}

KRV3DMTooltipItemComment::~KRV3DMTooltipItemComment() = default;
