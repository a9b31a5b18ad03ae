// The introspection of the styled widget "KRVDfuTooltipItem": six read-only properties and the
// event of a click on the title.
#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuTooltipItem.h"
#include "KRVISYPMetaClassBuilder.h"
#include "KRVSYPWeakMethodEventHandler.h"

namespace {
// The meta-object and the registration both take their name from here and so stay identical.
constexpr const char* kClassName = "KRVDfuTooltipItemSYPMetaClassBuilder";

// The getter of a property that reads `Read` of the item widget.
template <auto Read>
HRESULT Get(KRVBaseUnknown* object, KRVSYPValue& value) {
  // Each property gets its own instance of this template, with the member function to call fixed
  // at compile time. A null object or one of another class makes the cast null, and the getter
  // then returns E_FAIL and leaves value untouched.
  auto* widget = dynamic_cast<KRVDfuTooltipItem*>(object);
  if (!widget) return E_FAIL;
  value = (widget->*Read)();
  return S_OK;
}

class KRVDfuTooltipItemSYPMetaClassBuilder final : public KRVISYPMetaClassBuilder {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Ordinary(kClassName, KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVISYPMetaClassBuilder
  HRESULT BuildMetaClass(KRVSYPMetaClass& meta) override {
    meta.DeclareClass("KRVDfuTooltipItem", "KRVVidCtl",
                      []() -> KRVBaseUnknown* { return KRVDfcCreate<KRVDfuTooltipItem>(); });
    // Only a getter is passed for these properties, which is what makes them read-only. The
    // declared type name has to agree with what the member function returns.
    meta.DeclareProperty("IsTitleHyperlink", "int", &Get<&KRVDfuTooltipItem::IsTitleHyperlink>);
    meta.DeclareProperty("TitleVisibility", "int", &Get<&KRVDfuTooltipItem::GetTitleVisibility>);
    meta.DeclareProperty("CommentVisibility", "int",
                         &Get<&KRVDfuTooltipItem::GetCommentVisibility>);
    meta.DeclareProperty("Title", "KRVUnicodeString", &Get<&KRVDfuTooltipItem::GetTitle>);
    meta.DeclareProperty("LinkTooltip", "KRVUnicodeString",
                         &Get<&KRVDfuTooltipItem::GetLinkTooltip>);
    meta.DeclareProperty("Comment", "KRVUnicodeString", &Get<&KRVDfuTooltipItem::GetComment>);
    // The function given here runs per target: it casts the target to the item widget and binds
    // the handler to its OnTitleLink method.
    meta.DeclareEvent(
        "TitleEditLink", "KRVSYPEventArgs", [](KRVBaseUnknown* target) -> KRVSYPEventHandler* {
          return KRVSYPWeakMethodEventHandler<KRVDfuTooltipItem>::Create(
              dynamic_cast<KRVDfuTooltipItem*>(target), &KRVDfuTooltipItem::OnTitleLink);
        });
    return S_OK;
  }
};

// Built with the other static objects, this ties the class name to the factory defined below.
const KRVCommandRegistration g_Registration(kClassName,
                                            &fctCreateKRVDfuTooltipItemSYPMetaClassBuilder);
}  // namespace

// The unmangled C name matches the function whose address the registration holds.
extern "C" KRVBaseUnknown* fctCreateKRVDfuTooltipItemSYPMetaClassBuilder(void*) {
  return KRVDfcCreate<KRVDfuTooltipItemSYPMetaClassBuilder>();
}
