// The introspection of the styled widget "KRVDfuTooltipBlock".
#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuTooltipBlock.h"
#include "KRVDfuTooltipStack.h"
#include "KRVISYPMetaClassBuilder.h"

namespace {
// Used for both the meta-object and the registration, so the two cannot drift apart.
constexpr const char* kClassName = "KRVDfuTooltipBlockSYPMetaClassBuilder";

class KRVDfuTooltipBlockSYPMetaClassBuilder final : public KRVISYPMetaClassBuilder {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Ordinary(kClassName, KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVISYPMetaClassBuilder
  HRESULT BuildMetaClass(KRVSYPMetaClass& meta) override {
    // The widget class is declared with a function that creates an instance, so nothing is built
    // until that function is called.
    meta.DeclareClass("KRVDfuTooltipBlock", "KRVVidCtl",
                      []() -> KRVBaseUnknown* { return KRVDfcCreate<KRVDfuTooltipBlock>(); });
    // The property's name, collection class and accessors come from KRVDfuTooltipStack, which the
    // builder for KRVDfuTooltip uses too. A change there reaches both widgets.
    meta.DeclareProperty(KRVDfuTooltipStack::Property, KRVDfuTooltipStack::CollectionClass,
                         &KRVDfuTooltipStack::Get<KRVDfuTooltipBlock>,
                         &KRVDfuTooltipStack::Set<KRVDfuTooltipBlock>);
    return S_OK;
  }
};

// Constructed during static initialisation; it receives the address of the factory function and
// does not call it.
const KRVCommandRegistration g_Registration(kClassName,
                                            &fctCreateKRVDfuTooltipBlockSYPMetaClassBuilder);
}  // namespace

// C linkage keeps the exported name unmangled. The argument is ignored.
extern "C" KRVBaseUnknown* fctCreateKRVDfuTooltipBlockSYPMetaClassBuilder(void*) {
  return KRVDfcCreate<KRVDfuTooltipBlockSYPMetaClassBuilder>();
}
