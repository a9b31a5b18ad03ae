/*
 * Checks a header whose on/off state lives in a setting repository under a key made for the
 * current workbench, and the change notifications of a selection object. Clicking the header
 * writes the setting, and the tests read it back from the repository as well as through the
 * header. The fixture resets the platform before and after each test, so that repositories and
 * journal entries do not carry over, and compares live object counts at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVCSO.h"
#include "KRVCSOChangeNotification.h"
#include "KRVDfuHeaderCheckPreference.h"
#include "KRVEventSubscriber.h"
#include "KRVFrmContext.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSettingRepository.h"

namespace {

// Records the notifications it hears with their publisher.
class SelectionWatcher : public KRVEventSubscriber {
 public:
  void OnChange(KRVCallbackManager*, KRVNotification* notification, void*) {
    _Heard.push_back(notification->ClassName());
  }
  std::vector<std::string> _Heard;
};

class CheckHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    // The expected keys, such as "Flag_PrtWks", depend on this workbench, which is set once the
    // reset is done.
    KRVFrmContext::SetWorkbench("PrtWks");
  }
  void TearDown() override {
    // The reset comes before the count, so that what the platform itself still holds is not taken
    // for a leak.
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(CheckHeaderTest, TheStateIsKeptPerWorkbenchAndAClickFlipsIt) {
  // Of the numbers, 3 is the value stored for unchecked, 7 the one for checked, and 0x10 the
  // style.
  auto header = KRVDfuHeaderCheckPreference_var::Adopt(
      new KRVDfuHeaderCheckPreference("Check", "Switches", "Flag", 3, 7, 0x10));
  EXPECT_FALSE(header->IsChecked());
  // Asking for the state creates no repository; the first click does.
  EXPECT_EQ(KRVSettingRepository::GetRepository("Switches"), nullptr);

  std::vector<std::string> told;
  EXPECT_EQ(header->StartCommand(), S_OK);
  KRVSettingRepository* repository = KRVSettingRepository::GetRepository("Switches");
  ASSERT_NE(repository, nullptr);
  int value = 0;
  EXPECT_EQ(repository->ReadSetting("Flag_PrtWks", value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(header->IsChecked());
  // Subscribed after the first click, so only the later Toggle is heard and the list ends with one
  // entry.
  repository->AddCallback(
      KRVSettingRepository::Repository_Modified(),
      [&told](const char*, void*, KRVNotification*, void*, int) { told.push_back("modified"); });

  // Another workbench has a state of its own.
  KRVFrmContext::SetWorkbench("AsmWks");
  // The same header object follows the current workbench. Nothing is stored under this key, which
  // reads as unchecked.
  EXPECT_EQ(header->GetStateAttribute(), "Flag_AsmWks");
  EXPECT_FALSE(header->IsChecked());
  KRVFrmContext::SetWorkbench("PrtWks");
  EXPECT_EQ(header->Toggle(), S_OK);
  EXPECT_EQ(repository->ReadSetting("Flag_PrtWks", value), 1);
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(header->IsChecked());
  EXPECT_EQ(told, std::vector<std::string>{"modified"});
  // StartCommand and Toggle each leave one entry.
  EXPECT_EQ(KRVJournal::Of("ToggleHeader").size(), 2u);
}

TEST_F(CheckHeaderTest, ACloneKeepsTheStateDefinition) {
  auto header = KRVDfuHeaderCheckPreference_var::Adopt(
      new KRVDfuHeaderCheckPreference("Check", "Switches", "Flag", 0, 1, 0x10));
  // Clone returns a base pointer and the cast is unchecked; the assertion below only rules out
  // null.
  auto clone = KRVDfuHeaderCheckPreference_var::Adopt(
      static_cast<KRVDfuHeaderCheckPreference*>(header->Clone()));
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->GetID(), "Check");
  EXPECT_EQ(clone->GetRepositoryName(), "Switches");
  EXPECT_EQ(clone->GetStateAttribute(), "Flag_PrtWks");
  EXPECT_EQ(clone->GetStyle(), 0x10u);
  EXPECT_STREQ(clone->GetResourceFile(0), "KRVCheckHeader");
  EXPECT_EQ(clone->GetResourceFile(1), nullptr);
}

TEST_F(CheckHeaderTest, TheSelectionPublishesEachChangeOnlyToItsSubscribers) {
  auto cso = KRVCSO_var::Adopt(new KRVCSO);
  auto element = KRVBaseUnknown_var::Adopt(new KRVBaseUnknown);
  cso->AddElement(element.get());
  // With no subscriber, the change is not even dispatched.
  EXPECT_TRUE(KRVJournal::Of("DispatchCallbacks").empty());

  auto watcher = KRVVar<SelectionWatcher>::Adopt(new SelectionWatcher);
  const KRVCallback id = watcher->AddCallback(cso->GetCallbackManager(),
                                              KRVCSOChangeNotification::MetaObject().ClassName(),
                                              KRVSubscriberMethodOf(&SelectionWatcher::OnChange));
  // Replacing the elements and emptying the selection publish one notification each, hence two
  // entries. The AddElement after the removal adds none.
  cso->SetElements({element});
  cso->Empty();
  EXPECT_EQ(watcher->_Heard,
            (std::vector<std::string>{"KRVCSOChangeNotification", "KRVCSOChangeNotification"}));
  EXPECT_EQ(watcher->RemoveCallback(cso->GetCallbackManager(), id), S_OK);
  cso->AddElement(element.get());
  EXPECT_EQ(watcher->_Heard.size(), 2u);
}

}  // namespace
