/*
 * Drives the shared error spy through its whole life and checks what it shows. An event built by
 * Dispatch goes through the callback manager of the fixture's layout. The spy, if subscribed
 * there, turns it into a warning box, which the tests read back from KRVDlgScreen::BlockedBoxes,
 * while the journal tells which objects were queued or destroyed. The spy is one static object
 * with a holder count, so a test has to balance its AddRefErrorSpy calls or leave that to
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "KRVApplicationFrame.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVMsgCatalog.h"
#include "KRVTPSErrorEvent.h"
#include "KRVTPSErrorSpy.h"

namespace {

// A current layout and the warning catalog. The spy is released to its end by the test.
class KRVTPSErrorSpyTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    KRVMsgCatalog::SetMessage("KRVTPSWarning", "Warning.Title", "Warning");
    KRVMsgCatalog::SetMessage("KRVTPSWarning", "RemoveFilter.Text", "Filters were removed.");
  }
  void TearDown() override {
    while (KRVTPSErrorSpy::TheSpy) KRVTPSErrorSpy::ReleaseErrorSpy();
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  KRVCallbackManager* Manager() { return _pLayout->GetCallbackManager(); }
  // Returns what DispatchCallbacks reports, which the tests read as the number of listeners
  // reached: 1 with the spy subscribed, 0 without.
  int Dispatch(int code, const char* message, const char* detail) {
    KRVVar<KRVTPSErrorEvent> event =
        KRVVar<KRVTPSErrorEvent>::Adopt(new KRVTPSErrorEvent(code, message, detail));
    return Manager()->DispatchCallbacks(event.get(), nullptr);
  }
  static const KRVDlgScreen::BlockedBox* LastBox() {
    // The pointer leads into the shared list of boxes, so take what is needed from it before
    // another box is added.
    const auto& boxes = KRVDlgScreen::BlockedBoxes();
    return boxes.empty() ? nullptr : &boxes.back();
  }
  // The counter in a box name "Toto.<n>".
  static int Number(const KRVDlgScreen::BlockedBox& box) {
    // The prefix is five characters long, so "Toto.12" gives 12. A wrong prefix is reported but
    // does not stop the function.
    EXPECT_EQ(box._Name.rfind("Toto.", 0), 0u) << box._Name;
    return std::stoi(box._Name.substr(5));
  }

  KRVFrmLayout_var _pLayout;
};

TEST_F(KRVTPSErrorSpyTest, HoldersShareOneSubscriptionThatTheLastReleaseRemoves) {
  KRVTPSErrorSpy::AddRefErrorSpy();
  KRVTPSErrorSpy* spy = KRVTPSErrorSpy::TheSpy;
  ASSERT_TRUE(spy);
  KRVTPSErrorSpy::AddRefErrorSpy();
  EXPECT_EQ(KRVTPSErrorSpy::TheSpy, spy);
  EXPECT_EQ(spy->_RefCount, 2);
  // Two holders still mean one callback, otherwise each error would be shown twice.
  EXPECT_EQ(Manager()->CallbackCount(), 1);
  EXPECT_TRUE(spy->IsAKindOf("KRVEventSubscriber"));
  EXPECT_STREQ(spy->GetMetaObject().Framework(), "KRVTPSBrowserUIBase");

  KRVTPSErrorSpy::ReleaseErrorSpy();
  EXPECT_EQ(KRVTPSErrorSpy::TheSpy, spy);
  EXPECT_EQ(Dispatch(1, "Still listening", ""), 1);
  KRVTPSErrorSpy::ReleaseErrorSpy();
  EXPECT_EQ(KRVTPSErrorSpy::TheSpy, nullptr);
  EXPECT_EQ(Manager()->CallbackCount(), 0);
  EXPECT_EQ(Dispatch(1, "Nobody listens", ""), 0);
  KRVTPSErrorSpy::ReleaseErrorSpy();  // without a spy: nothing
}

TEST_F(KRVTPSErrorSpyTest, ErrorEventsBecomeWarningBoxesWithTheDetailOnDemand) {
  KRVTPSErrorSpy::AddRefErrorSpy();
  Dispatch(3, "The filter failed.", "no sets");
  const KRVDlgScreen::BlockedBox* first = LastBox();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_Text, "The filter failed.");
  EXPECT_EQ(first->_Title, "Warning");
  EXPECT_EQ(first->_Parent, "MainWindow");
  EXPECT_EQ(first->_Style, 0x100200u);
  // The number is copied now because the next dispatch adds to the list that `first` points into.
  const int n = Number(*first);

  // The detail "no sets" appears only with this variable set; the dispatch above had the same
  // detail and showed the message alone.
  KRVEnvironment::Set("TPSErrorDiag", "1");
  Dispatch(3, "The filter failed.", "no sets");
  ASSERT_EQ(KRVDlgScreen::BlockedBoxes().size(), 2u);
  EXPECT_EQ(LastBox()->_Text, "The filter failed.\nno sets");
  EXPECT_EQ(Number(*LastBox()), n + 1);
  KRVFrmDelayedDestruction::Run();
  EXPECT_TRUE(Journal({"Destroyed"}).empty()) << "no command for an ordinary code";
}

TEST_F(KRVTPSErrorSpyTest, WithoutApplicationFrameNoBoxIsShownAndTheCounterStays) {
  ShowWarningKey("RemoveFilter.Text");
  ASSERT_TRUE(LastBox());
  EXPECT_EQ(LastBox()->_Text, "Filters were removed.");
  const int n = Number(*LastBox());

  KRVApplicationFrame::SetAvailable(false);
  ShowWarning("lost");
  // Still the one box from ShowWarningKey. The lost warning uses up no number either, so the next
  // visible box is n + 1.
  EXPECT_EQ(KRVDlgScreen::BlockedBoxes().size(), 1u);
  KRVApplicationFrame::SetAvailable(true);
  ShowWarning("seen");
  EXPECT_EQ(Number(*LastBox()), n + 1);
  // Two boxes were shown, "Filters were removed." and "seen"; the lost one leaves nothing to
  // destroy.
  EXPECT_EQ(KRVFrmDelayedDestruction::Run(), 2) << "each box goes to the delayed destruction";
}

TEST_F(KRVTPSErrorSpyTest, CodeTwentyEightStartsAndEndsThePlaceholderCommand) {
  KRVTPSErrorSpy::AddRefErrorSpy();
  Dispatch(28, "The command was interrupted.", "");
  EXPECT_EQ(LastBox()->_Text, "The command was interrupted.");
  EXPECT_EQ(Journal({"DelayedDestruction"}).back(), "DelayedDestruction Bidon");
  KRVFrmDelayedDestruction::Run();
  EXPECT_EQ(Journal({"Destroyed"}), (Strings{"Destroyed Bidon"}));
}

TEST_F(KRVTPSErrorSpyTest, SpyEndedUnderAnotherLayoutUnsubscribesWhereItSubscribed) {
  KRVTPSErrorSpy::AddRefErrorSpy();
  KRVFrmLayout_var other = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRVFrmLayout::SetCurrentLayout(other.get());
  KRVTPSErrorSpy::ReleaseErrorSpy();
  // Cleared before `other` is released at the end of the test, so that the current layout does not
  // refer to a destroyed one. Manager() goes through _pLayout and is not affected.
  KRVFrmLayout::SetCurrentLayout(nullptr);
  EXPECT_EQ(Manager()->CallbackCount(), 0);
  EXPECT_EQ(Dispatch(1, "After the end", ""), 0);
  EXPECT_TRUE(Journal({"CallbackToDeadSubscriber"}).empty());
  EXPECT_TRUE(KRVDlgScreen::BlockedBoxes().empty());
}

TEST_F(KRVTPSErrorSpyTest, SpyMadeWithoutLayoutSubscribesNowhere) {
  KRVFrmLayout::SetCurrentLayout(nullptr);
  KRVTPSErrorSpy::AddRefErrorSpy();
  ASSERT_TRUE(KRVTPSErrorSpy::TheSpy);
  // An id of 0 means no subscription. Making a layout current afterwards does not create one, as
  // the dispatch below shows.
  EXPECT_EQ(KRVTPSErrorSpy::TheSpy->_ErrorEventCB, 0);
  KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  EXPECT_EQ(Dispatch(1, "Unheard", ""), 0);
  KRVTPSErrorSpy::ReleaseErrorSpy();
  EXPECT_EQ(KRVTPSErrorSpy::TheSpy, nullptr);
}

}  // namespace
