#include <gtest/gtest.h>

#include "KRVCommandDictionary.h"
#include "KRVFrmCommandSession.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"

namespace {

// A command that does nothing of itself: it ends when something outside the session (a
// dialog's button, a time-out) asks for its destruction.
class WaitingCmd : public KRVCommand {
 public:
  WaitingCmd() : KRVCommand("WaitingCmd") {}
  static KRVBaseUnknown* Create(void*) { return new WaitingCmd; }
};

class CommandSessionInteractionTest : public ::testing::Test {
 protected:
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override {
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = KRVLiveObjectCount();
  KRVCommandRegistration _Registration{"WaitingCmd", &WaitingCmd::Create};
};

TEST_F(CommandSessionInteractionTest, ACommandEndedOutsideTheSessionEndsAtTheEndOfTheInteraction) {
  KRVFrmCommandSession session;
  ASSERT_EQ(session.StartCommand("WaitingCmd"), S_OK);
  KRVCommand* command = session.GetRunningCommand();
  ASSERT_NE(command, nullptr);

  EXPECT_EQ(session.EndInteraction(), S_OK);
  EXPECT_EQ(session.GetRunningCommand(), command) << "nothing asked it to end";

  command->RequestDelayedDestruction();  // as a dialog's OK would
  EXPECT_EQ(session.EndInteraction(), S_OK);
  EXPECT_EQ(session.GetRunningCommand(), nullptr);
  EXPECT_EQ(KRVJournal::Of("CommandEnded").size(), 1u);
  EXPECT_EQ(KRVJournal::Of("Destroyed").size(), 1u);
  EXPECT_EQ(session.EndInteraction(), S_OK) << "nothing runs: harmless";
}

}  // namespace
