/*
 * Checks how a header specialization follows the editor, and what it leaves alone. The fixture
 * installs a layout as the current one, gives a command header its late type and asks that header
 * for the specialization interface. The tests then subscribe and unsubscribe the header and count
 * the callbacks on the layout, which shows whether a subscription was taken, dropped or not
 * doubled.
 */
#include <gtest/gtest.h>

#include "KRVCommandHeader.h"
#include "KRVDfcMetaClass.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIHeaderSpecialize.h"

namespace {

// An annotation header of the kind the specialization extends, in a current layout.
class KRVEHeaderSpecializeTPSTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVFrmLayout::SetCurrentLayout(_pLayout);
    // The late type has to be set before the interface is asked for. A header built with the same
    // kind of arguments but without this type does not offer the interface, as the last test
    // shows.
    _pHeader->SetLateType(KRVDfcMetaClass::SpecializedHeaderType);
    _pSpecialize = KRVIHeaderSpecialize_var(_pHeader.get());
    ASSERT_TRUE(_pSpecialize);
  }
  void TearDown() override {
    _pSpecialize = nullptr;
    _pHeader = nullptr;
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }
  // The subscriptions on the layout's callback manager, where the editor events are sent.
  int Subscriptions() { return _pLayout->GetCallbackManager()->CallbackCount(); }

  KRVFrmLayout_var _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRVCommandHeader_var _pHeader = KRVCommandHeader_var::Adopt(
      new KRVCommandHeader("AnnotationHeader", "KRVDfcBase", "KRVDfuEnableDisableDisplayCmd"));
  KRVIHeaderSpecialize_var _pSpecialize;
};

TEST_F(KRVEHeaderSpecializeTPSTest, ItFollowsTheEditorsDeactivationOnceAndThenLetsGo) {
  EXPECT_EQ(_pSpecialize->Subscribe(_pHeader.get()), S_OK);
  // Subscribing twice succeeds but must not add a second callback, so the count stays at 1.
  EXPECT_EQ(_pSpecialize->Subscribe(_pHeader.get()), S_OK);
  EXPECT_EQ(Subscriptions(), 1);

  // The editor is deactivated: the subscription goes, and can be taken again.
  auto first = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  auto other = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  KRVFrmEditor::SetCurrentEditor(first.get());
  // Switching away from the first editor is what deactivates it, so it has to be made current
  // beforehand.
  KRVFrmEditor::SwitchCurrentEditor(other.get());
  EXPECT_EQ(Subscriptions(), 0);
  EXPECT_EQ(_pSpecialize->Subscribe(_pHeader.get()), S_OK);
  EXPECT_EQ(Subscriptions(), 1);
  EXPECT_EQ(_pSpecialize->Unsubscribe(_pHeader.get()), S_OK);
  EXPECT_EQ(Subscriptions(), 0);
  // Nothing is subscribed any more, yet unsubscribing again still answers S_OK.
  EXPECT_EQ(_pSpecialize->Unsubscribe(_pHeader.get()), S_OK);
  KRVFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(Diagnostics(), 0u);
}

TEST_F(KRVEHeaderSpecializeTPSTest, TheOtherOperationsLeaveTheHeaderAsItIs) {
  // The text starts non-empty so that a call which cleared or replaced it would show.
  KRVString text("kept");
  EXPECT_EQ(_pSpecialize->UpdateState(_pHeader.get()), S_OK);
  EXPECT_EQ(_pSpecialize->GetResourceFile(_pHeader.get(), text), S_OK);
  EXPECT_EQ(_pSpecialize->GetIcon(_pHeader.get(), text), S_OK);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(Subscriptions(), 0);
}

TEST_F(KRVEHeaderSpecializeTPSTest, OnlyTheAnnotationHeadersAreSpecialized) {
  auto plain = KRVCommandHeader_var::Adopt(
      new KRVCommandHeader("Plain", "KRVDfcBase", "KRVDfuEnableDisableDisplayCmd"));
  EXPECT_FALSE(KRVIHeaderSpecialize_var(plain.get()));
}

}  // namespace
