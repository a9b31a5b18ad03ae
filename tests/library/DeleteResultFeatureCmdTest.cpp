#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVDisplaySceneTest.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmObjectNames.h"
#include "KRVPathElementAgent.h"
#include "KRVStandInRoles.h"
#include "KRVStateCommand.h"
#include "KRVTPSCmdDeleteResultFeature.h"

namespace {

constexpr const char* kCmd = "KRVTPSCmdDeleteResultFeature";

// Product Root holds the light annotation Light.1 and the light view LView (a light object of
// two kinds known by identifier too), both in the result feature Result.1, and Light.2, whose
// host answers success without a container.
class DeleteResultFeatureCmdTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddLightObject("Root", "Light.1", "KRVTPSLightTPS");
    s.AddObject("Root", "LView", "KRVTPSLightView",
                {"KRVITPSLightObject", "KRVITPSLightView", "KRVITPSLight",
                 "{CF117DD4-0F44-4F63-9862-9399D1311DC7}", "{9120ACFC-CC9A-4BD8-BB5F-3BB9A75946A1}",
                 "KRVITPSVisuUpdate"});
    s.AddLightObject("Root", "Light.2", "KRVTPSLightTPS");
    Object("Root/Light.2")->Append(KRVStandInRole::ResultContainer, nullptr);
    ASSERT_TRUE(s.AddResultSet("Root", "Result.1", {"Root/Light.1", "Root/LView"}));
    KRVFrmObjectNames::SetNamer(&KRVStandInScene::NameOf);
    _Session = std::make_unique<KRVFrmCommandSession>();
    KRVJournal::Clear();
    KRVSysLog::Clear();
  }
  void TearDown() override {
    _Session.reset();
    KRVDisplaySceneTest::TearDown();
  }

  void Select(const Strings& paths) {
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& p : paths) elements.push_back(KRVBaseUnknown_var(Scene().MakePath(p)));
    Scene().Editor()->GetCSO()->SetElements(elements);
    KRVJournal::Clear();
  }
  Strings Selected() const {
    Strings paths;
    for (const KRVBaseUnknown_var& e : _pScene->Editor()->GetCSO()->Elements())
      paths.push_back(KRVFrmObjectNames::OfPath(e.get()));
    return paths;
  }
  static Strings Calls() {
    return Journal({"ResultRemove", "ResultSetUpdate", "VisuOperation13", "VisuOperation4"});
  }

  std::unique_ptr<KRVFrmCommandSession> _Session;
};

// A selected light view goes through the removal of each kind it has, in order, then the result
// set updates and the view's visualization is refreshed; it leaves the selection at once.
TEST_F(DeleteResultFeatureCmdTest, ALightViewGoesThroughEveryRemovalItMatches) {
  Select({"Root/LView", "Root"});
  ASSERT_EQ(_Session->StartCommand(kCmd), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(Calls(), (Strings{"ResultRemove Result.1 7 LView", "ResultRemove Result.1 13 LView",
                              "ResultRemove Result.1 26 LView", "ResultRemove Result.1 29 LView",
                              "ResultSetUpdate Result.1", "VisuOperation13 LView",
                              "VisuOperation4 LView -"}));
  EXPECT_EQ(Selected(), Strings{"Root"});
  EXPECT_EQ(Object("Root/Result.1")->Related(KRVStandInRole::Members).size(), 1u);
  EXPECT_EQ(Diagnostics(), 0u);
}

// Each removal from the selection notifies it, and what it notifies may valuate the agent again:
// the command walks what it was given, first to last, and every removed object leaves the
// selection.
TEST_F(DeleteResultFeatureCmdTest, RemovalsThatChangeTheAgentDoNotCutTheWalkShort) {
  KRVCSO* cso = Scene().Editor()->GetCSO();
  // As a client agent of the selection follows it: its values become what is left selected.
  const int callback = cso->AddCallback([this, cso] {
    KRVVar<KRVStateCommand> command(_Session->GetRunningCommand());
    if (!command || !command->GetCurrentState()) return;
    for (const KRVDialogAgent_var& agent : command->GetCurrentState()->GetAgents())
      if (KRVVar<KRVPathElementAgent> follower(agent); follower) {
        auto values = KRVSO_var::Adopt(new KRVSO);
        for (const KRVBaseUnknown_var& e : cso->Elements()) values->AddElement(e.get());
        follower->SetListOfValues(values.get());
      }
  });
  Select({"Root/Light.1", "Root/LView"});
  ASSERT_EQ(_Session->StartCommand(kCmd), S_OK);
  cso->RemoveCallback(callback);
  const Strings calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "ResultRemove Result.1 13 Light.1");
  EXPECT_EQ(calls.back(), "VisuOperation4 LView -");
  EXPECT_TRUE(Selected().empty());
  EXPECT_TRUE(Object("Root/Result.1")->Related(KRVStandInRole::Members).empty());
}

// Nothing selected: the command waits for a light annotation, and a pick acts at once.
TEST_F(DeleteResultFeatureCmdTest, WithoutASelectionAPickActsAtOnce) {
  ASSERT_EQ(_Session->StartCommand(kCmd), S_OK);
  ASSERT_TRUE(_Session->IsWaitingForPick());
  EXPECT_EQ(_Session->Pick(Scene().MakePath("Root")), S_FALSE);
  EXPECT_EQ(_Session->Pick(Scene().MakePath("Root/Light.1")), S_OK);
  EXPECT_EQ(Calls(), (Strings{"ResultRemove Result.1 13 Light.1", "ResultSetUpdate Result.1",
                              "VisuOperation13 Light.1", "VisuOperation4 Light.1 -"}));
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// A host that answers success without a container: nothing to remove from, the visualization is
// still refreshed and the command ends.
TEST_F(DeleteResultFeatureCmdTest, SuccessWithoutAContainerRemovesNothing) {
  Select({"Root/Light.2"});
  ASSERT_EQ(_Session->StartCommand(kCmd), S_OK);
  EXPECT_EQ(Calls(), (Strings{"VisuOperation13 Light.2", "VisuOperation4 Light.2 -"}));
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

}  // namespace
