// The header specialization of the annotation application's headers (late type
// "KRVTPSInheritedFromDrwHeader"): while subscribed it follows the deactivation of the editor,
// and lets go of its subscriptions then.
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVEventSubscriber.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIHeaderSpecialize.h"

namespace {

constexpr const char* kClassName = "KRVEHeaderSpecializeTPS";

// Declared ahead because the two classes refer to each other.
class KRVEHeaderSpecializeTPS;

// What the layout's callback manager calls for the extension, which is no subscriber itself.
class KRVEHeaderSpecializeTPSListener final : public KRVEventSubscriber {
 public:
  explicit KRVEHeaderSpecializeTPSListener(KRVEHeaderSpecializeTPS& owner) : _Owner(owner) {}
  void OnEditorDeactivated(KRVCallbackManager*, KRVNotification*, void*);

 private:
  // Not counted: the extension owns the listener, and a counted reference back would keep both
  // alive for good.
  KRVEHeaderSpecializeTPS& _Owner;
};

class KRVEHeaderSpecializeTPS final : public KRVExtension<KRVIHeaderSpecialize> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::HeaderExtension(kClassName, KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVIHeaderSpecialize
  HRESULT Subscribe(KRVCommandHeader*) override {
    // A nonzero identifier means "subscribed". Repeated calls therefore add nothing, and one
    // Unsubscribe is enough to undo them.
    if (_iEditorDeactivatedCB != 0) return S_OK;
    KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout();
    // Without a layout the answer is still S_OK, but the identifier stays 0, so a later call tries
    // again.
    if (!KRVDfuCheckPointer(pFrmLayout)) return S_OK;
    // Made at the first subscription and kept by the extension afterwards; RemoveCallbacks does
    // not drop it, and the next Subscribe uses it again.
    if (!_pListener)
      _pListener = KRVVar<KRVEHeaderSpecializeTPSListener>::Adopt(
          new KRVEHeaderSpecializeTPSListener(*this));
    _iEditorDeactivatedCB = _pListener->AddCallback(
        pFrmLayout->GetCallbackManager(), KRVFrmEditor::EDITOR_DEACTIVATED(),
        KRVSubscriberMethodOf(&KRVEHeaderSpecializeTPSListener::OnEditorDeactivated));
    return S_OK;
  }
  HRESULT Unsubscribe(KRVCommandHeader*) override {
    if (_iEditorDeactivatedCB != 0 || _iSecondCB != 0) RemoveCallbacks();
    return S_OK;
  }
  // This method and the two below report success without doing anything: the strings keep what the
  // caller had in them.
  HRESULT UpdateState(KRVCommandHeader*) override { return S_OK; }
  HRESULT GetResourceFile(KRVCommandHeader*, KRVString&) override { return S_OK; }
  HRESULT GetIcon(KRVCommandHeader*, KRVString&) override { return S_OK; }

  // Both identifiers are cleared: the second one is never subscribed, and goes with the first.
  void RemoveCallbacks() {
    if (KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout()) {
      if (_iEditorDeactivatedCB != 0)
        pFrmLayout->GetCallbackManager()->RemoveCallback(_iEditorDeactivatedCB);
      if (_iSecondCB != 0) pFrmLayout->GetCallbackManager()->RemoveCallback(_iSecondCB);
    }
    // Cleared even when there is no current layout, so that Subscribe can start afresh.
    _iEditorDeactivatedCB = 0;
    _iSecondCB = 0;
  }

 protected:
  ~KRVEHeaderSpecializeTPS() override {
    // The listener refers to this object, so it must not be called once the object is gone.
    if (_iEditorDeactivatedCB != 0 || _iSecondCB != 0) RemoveCallbacks();
  }

 private:
  KRVVar<KRVEHeaderSpecializeTPSListener> _pListener;
  KRVCallback _iEditorDeactivatedCB = 0;
  KRVCallback _iSecondCB = 0;
};

// Defined after the extension class, because the call needs its full declaration.
void KRVEHeaderSpecializeTPSListener::OnEditorDeactivated(KRVCallbackManager*, KRVNotification*,
                                                          void*) {
  // The identifiers are 0 after this, so the extension follows no further deactivation until
  // Subscribe is called again.
  _Owner.RemoveCallbacks();
}

KRVBaseUnknown* CreateBOAKRVIHeaderSpecializeKRVEHeaderSpecializeTPS(KRVBaseUnknown* object) {
  // The extension is created for the object that was asked for the interface.
  return KRVDfcCreate<KRVEHeaderSpecializeTPS>(object);
}

// A namespace-scope object: the creation function is entered in the dictionary during static
// initialization, with no call needed from elsewhere.
const KRVExtensionRegistration g_Registration(
    KRVEHeaderSpecializeTPS::MetaObject(), KRVIHeaderSpecialize::Iid().Name(),
    "CreateBOAKRVIHeaderSpecializeKRVEHeaderSpecializeTPS",
    &CreateBOAKRVIHeaderSpecializeKRVEHeaderSpecializeTPS);

}  // namespace
