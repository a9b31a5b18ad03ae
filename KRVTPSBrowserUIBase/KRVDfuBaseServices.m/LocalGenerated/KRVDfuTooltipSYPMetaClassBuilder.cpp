// The introspection of the styled widget "KRVDfuTooltip".
#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuTooltip.h"
#include "KRVDfuTooltipStack.h"
#include "KRVISYPMetaClassBuilder.h"
#include "KRVSYPWeakMethodEventHandler.h"

namespace {
// One constant names the class in its meta-object and in its registration.
constexpr const char* kClassName = "KRVDfuTooltipSYPMetaClassBuilder";

class KRVDfuTooltipSYPMetaClassBuilder final : public KRVISYPMetaClassBuilder {
 public:
  // The local static is built on the first call and shared by later ones, so each caller gets a
  // reference to the same object.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Ordinary(kClassName, KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVISYPMetaClassBuilder
  HRESULT BuildMetaClass(KRVSYPMetaClass& meta) override {
    meta.DeclareClass("KRVDfuTooltip", "KRVVidCtl",
                      []() -> KRVBaseUnknown* { return KRVDfcCreate<KRVDfuTooltip>(); });
    // Unlike the item's properties, this one has a setter as well as a getter. Both are templates
    // instantiated for this widget, so the stack logic is not repeated per class.
    meta.DeclareProperty(KRVDfuTooltipStack::Property, KRVDfuTooltipStack::CollectionClass,
                         &KRVDfuTooltipStack::Get<KRVDfuTooltip>,
                         &KRVDfuTooltipStack::Set<KRVDfuTooltip>);
    // The event is declared with a function that makes the handler, not with a handler: each call
    // binds OnTooltipLeave to the target it is given.
    meta.DeclareEvent("TooltipLeave", "KRVSYPEventArgs",
                      [](KRVBaseUnknown* target) -> KRVSYPEventHandler* {
                        return KRVSYPWeakMethodEventHandler<KRVDfuTooltip>::Create(
                            dynamic_cast<KRVDfuTooltip*>(target), &KRVDfuTooltip::OnTooltipLeave);
                      });
    return S_OK;
  }
};

// Pairs the class name with its factory during static initialisation, before any builder exists.
const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVDfuTooltipSYPMetaClassBuilder);
}  // namespace

// Each call creates a new builder; the argument is not used.
extern "C" KRVBaseUnknown* fctCreateKRVDfuTooltipSYPMetaClassBuilder(void*) {
  return KRVDfcCreate<KRVDfuTooltipSYPMetaClassBuilder>();
}
