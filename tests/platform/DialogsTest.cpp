/*
 * Exercises dialog boxes: who owns a control, which boxes count as shown, how notifications reach
 * their subscribers, and how a blocking box is answered and logged. Boxes created under the main
 * window are given up through RequestDelayedDestruction, which hides them at once and leaves their
 * death to a later run of the queue; boxes without a parent are adopted by a handle instead. The
 * shown windows, the pending destructions and the log of blocked boxes are global, so the fixture
 * resets the platform after a test and then compares the live object count with the one taken
 * before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVApplicationFrame.h"
#include "KRVDlgCombo.h"
#include "KRVDlgFrame.h"
#include "KRVDlgNotify.h"
#include "KRVDlgPushButton.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmDialog.h"
#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The reset has to come before the checks: some tests leave a destruction pending, and those
    // boxes would still be counted as alive.
    KRVPlatformReset::Run();
    EXPECT_TRUE(KRVDlgScreen::Shown().empty());
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  // Read while the fixture is constructed, so before the test body creates anything.
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(DialogsTest, ParentOwnsItsControlsAndDelayedDestructionTakesTheBoxOut) {
  KRVDialog* main = KRVApplicationFrame::GetFrame()->GetMainWindow();
  auto* dialog = new KRVFrmDialog(main, "Filter_Wnd", 0x1002C00);
  auto* frame = new KRVDlgFrame(dialog, "_FrameGlobal");
  auto* combo = new KRVDlgCombo(frame, "_ComboFilterChoice");
  EXPECT_EQ(dialog->GetChildByName("_ComboFilterChoice"), combo) << "found below a frame";
  EXPECT_EQ(combo->GetFather(), frame);

  dialog->SetVisibility(true);
  EXPECT_EQ(KRVDlgScreen::FindShown("Filter_Wnd"), dialog);
  EXPECT_EQ(KRVDlgScreen::FindShown("_ComboFilterChoice"), nullptr) << "controls are no windows";

  // A reference of the test's own keeps the combo alive past the death of its dialog, so its
  // father can still be asked for afterwards.
  KRVDialog_var watched(combo);
  // The request takes the box off the screen and out of the main window's children; the object
  // itself lives on until Run.
  dialog->RequestDelayedDestruction();
  EXPECT_EQ(KRVDlgScreen::FindShown("Filter_Wnd"), nullptr);
  EXPECT_TRUE(main->GetChildren().empty());
  EXPECT_EQ(KRVFrmDelayedDestruction::PendingCount(), 1);
  KRVFrmDelayedDestruction::Run();
  EXPECT_EQ(watched->GetFather(), nullptr) << "the dialog died and let its controls go";
}

TEST_F(DialogsTest, SubscribersRunInOrderAndMayUnsubscribeWhileRunning) {
  auto dialog = KRVDialog_var::Adopt(new KRVDlgDialog(nullptr, "Box"));
  std::vector<std::string> calls;
  int first = 0;
  // The identifier is known only after the lambda is built, so the lambda captures `first` by
  // reference and reads it when it is called.
  first = dialog->AddAnalyseNotificationCB(KRVDialog::Notification::OK,
                                           [&](KRVDialog* sender, KRVDialog::Notification) {
                                             calls.push_back("first:" + sender->GetName());
                                             sender->RemoveAnalyseNotificationCB(first);
                                           });
  dialog->AddAnalyseNotificationCB(
      KRVDialog::Notification::OK,
      [&](KRVDialog*, KRVDialog::Notification) { calls.push_back("second"); });
  dialog->AddAnalyseNotificationCB(
      KRVDialog::Notification::Cancel,
      [&](KRVDialog*, KRVDialog::Notification) { calls.push_back("cancel"); });
  // The first Send logs "first:Box" and "second", although the first subscriber removes itself on
  // the way. The next one logs just "second". Send answers false for Apply, which has no
  // subscriber.
  EXPECT_TRUE(dialog->Send(KRVDialog::Notification::OK));
  EXPECT_TRUE(dialog->Send(KRVDialog::Notification::OK));
  EXPECT_FALSE(dialog->Send(KRVDialog::Notification::Apply));
  EXPECT_EQ(calls, (std::vector<std::string>{"first:Box", "second", "second"}));
}

TEST_F(DialogsTest, ASubscriberMayDestroyTheBoxItIsCalledFor) {
  KRVDialog* main = KRVApplicationFrame::GetFrame()->GetMainWindow();
  auto* dialog = new KRVFrmDialog(main, "HighlightLimitDlg");
  dialog->SetVisibility(true);
  dialog->AddAnalyseNotificationCB(
      KRVDialog::Notification::Close,
      [](KRVDialog* sender, KRVDialog::Notification) { sender->RequestDelayedDestruction(); });
  // `dialog` is not used after this call, since the subscriber has given the box up by then.
  dialog->Send(KRVDialog::Notification::Close);
  EXPECT_TRUE(KRVDlgScreen::Shown().empty());
}

TEST_F(DialogsTest, BlockedBoxesAreAnsweredAndLogged) {
  KRVDialog* main = KRVApplicationFrame::GetFrame()->GetMainWindow();
  auto* notify = new KRVDlgNotify(main, "Notif", 0x4004000);
  // Returns straight away with the answer "OK"; nothing in the test presses a button.
  EXPECT_EQ(notify->DisplayBlocked("3 annotations", "Information"), "OK");
  notify->RequestDelayedDestruction();
  ASSERT_EQ(KRVDlgScreen::BlockedBoxes().size(), 1u);
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes()[0]._Name, "Notif");
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes()[0]._Parent, "MainWindow");
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes()[0]._Style, 0x4004000u);
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes()[0]._Title, "Information");
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes()[0]._Text, "3 annotations");
}

TEST_F(DialogsTest, ChoosingALineSelectsItAndNotifiesOnlyInRange) {
  auto dialog = KRVDialog_var::Adopt(new KRVDlgDialog(nullptr, "Box"));
  auto* combo = new KRVDlgCombo(dialog, "Choice");
  combo->SetLines({"All", "None", "By type"});
  int selections = 0;
  combo->AddAnalyseNotificationCB(KRVDialog::Notification::Select,
                                  [&](KRVDialog*, KRVDialog::Notification) { ++selections; });
  // Three lines make 0 to 2 the valid choices. Refused ones leave the selection at -1 and notify
  // nobody, so the counter ends at 1.
  EXPECT_FALSE(combo->Choose(3));
  EXPECT_FALSE(combo->Choose(-1));
  EXPECT_EQ(combo->GetSelect(), -1);
  EXPECT_TRUE(combo->Choose(2));
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_EQ(selections, 1);
  combo->SetLines({"All"});
  EXPECT_EQ(combo->GetSelect(), -1) << "the selected line is gone";
  // An index past the end answers an empty string.
  EXPECT_EQ(combo->GetLine(5), "");
}

TEST_F(DialogsTest, CatalogMessagesTakeTheirParametersOnce) {
  KRVMsgCatalog::SetMessage("Cat", "Count", "/P1 of /P2 (/P3)");
  // The first parameter looks like a placeholder itself. Replacing one after the other would turn
  // it into "7 of 7"; the expected text shows that inserted text is not scanned again, and that
  // /P3, which has no parameter, stays as it is.
  KRVUnicodeString parameters[] = {"/P2", "7"};
  EXPECT_EQ(KRVMsgCatalog::BuildMessage("Cat", "Count", parameters, 2), "/P2 of 7 (/P3)");
  EXPECT_EQ(KRVMsgCatalog::BuildMessage("Cat", "Missing", nullptr, 0, "fallback"), "fallback");
  EXPECT_EQ(KRVMsgCatalog::BuildMessage("Nope", "Count"), "");
}

}  // namespace
