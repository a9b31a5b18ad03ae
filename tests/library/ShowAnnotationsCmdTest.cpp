#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVDfuShowGeomAttachCmd.h"
#include "KRVDfuShowRelatedAnnotationCmd.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmObjectNames.h"
#include "KRVStandInRoles.h"

namespace {

constexpr const char* kAttach = "KRVDfuShowGeomAttachCmd";
constexpr const char* kRelated = "KRVDfuShowRelatedAnnotationCmd";

// Product Root: Set.1 (Flatness.1, Text.1 grouping Text.3, Text.3, Hole, Slot) and the
// disabled Set.2 (Text.2). Hole specifies Flatness.1 and Text.2, Slot specifies Text.3.
class ShowAnnotationsCmdTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddSet("Root", "Set.1");
    s.AddTolerance("Root/Set.1", "Flatness.1", 0.1);
    s.AddAnnotation("Root/Set.1", "Text.1", "KRVTPSText", {"KRVITPSGroupMembers"});
    s.AddAnnotation("Root/Set.1", "Text.3");
    s.AddGeometry("Root/Set.1", "Hole");
    s.AddGeometry("Root/Set.1", "Slot");
    s.AddSet("Root", "Set.2", false);
    s.AddAnnotation("Root/Set.2", "Text.2");
    s.AddTTRS("Root/Set.1/Flatness.1", "TTRS.1", {"Root/Set.1/Hole"});
    s.AddTTRS("Root/Set.2/Text.2", "TTRS.2", {"Root/Set.1/Hole"});
    s.AddTTRS("Root/Set.1/Text.3", "TTRS.3", {"Root/Set.1/Slot"});
    Object("Root/Set.1/Text.1")->Append(KRVStandInRole::GroupMembers, Object("Root/Set.1/Text.3"));
    s.SetUIActivePath("Root");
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
  // The objects shown, among those the fixture annotates.
  Strings Shown() {
    Strings shown;
    for (const char* path :
         {"Root/Set.1/Flatness.1", "Root/Set.1/Text.1", "Root/Set.1/Text.3", "Root/Set.2/Text.2"})
      if (Object(path)->ShowAttr() != 1) shown.push_back(Object(path)->Name());
    return shown;
  }

  std::unique_ptr<KRVFrmCommandSession> _Session;
};

// The geometry's related annotations are shown, the one in a disabled set with its set; the
// other annotations of the displayed sets are hidden; the pick stays selected.
TEST_F(ShowAnnotationsCmdTest, RelatedAnnotationsAloneRemainWithTheirSets) {
  Select({"Root/Set.1/Hole"});
  ASSERT_EQ(_Session->StartCommand(kRelated), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_TRUE(Object("Root/Set.2")->DisplayEnabled());
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Text.2"}));
  EXPECT_EQ(Selected(), Strings{"Root/Set.1/Hole"});
}

// Two geometries picked together: their related annotations are gathered before the one
// display step, so neither pick hides what the other shows.
TEST_F(ShowAnnotationsCmdTest, SeveralPicksGatherBeforeOneDisplayStep) {
  Object("Root/Set.1/Text.3")->SetShowAttr(1);
  Select({"Root/Set.1/Slot", "Root/Set.1/Hole"});
  ASSERT_EQ(_Session->StartCommand(kRelated), S_OK);
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Text.3", "Text.2"}));
  EXPECT_EQ(Selected(), (Strings{"Root/Set.1/Slot", "Root/Set.1/Hole"}));
}

// A pre-selected object whose annotations all show already is not taken: the command waits for
// a pick, which it then treats whatever is displayed.
TEST_F(ShowAnnotationsCmdTest, APreselectionWithNothingToShowIsLeftOut) {
  Select({"Root/Set.1/Slot"});
  ASSERT_EQ(_Session->StartCommand(kRelated), S_OK);
  EXPECT_TRUE(_Session->IsWaitingForPick());
  EXPECT_TRUE(DisplayJournal().empty());
  EXPECT_EQ(_Session->Pick(Scene().MakePath("Root/Set.1/Slot")), S_OK);
  // Text.2's set stays off, so it is left as it was.
  EXPECT_EQ(Shown(), (Strings{"Text.3", "Text.2"}));
  EXPECT_FALSE(Object("Root/Set.2")->DisplayEnabled());
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// Without a root PLM object the display step reports it and changes nothing; the command still
// ends.
TEST_F(ShowAnnotationsCmdTest, WithoutARootNothingChangesYetTheCommandEnds) {
  Scene().AddObject("", "Loose", "KRVThing");
  Scene().SetUIActivePath("Loose");
  Select({"Root/Set.1/Hole"});
  ASSERT_EQ(_Session->StartCommand(kRelated), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_FALSE(Object("Root/Set.2")->DisplayEnabled());
  EXPECT_EQ(Shown(), (Strings{"Flatness.1", "Text.1", "Text.3", "Text.2"}));
  EXPECT_GE(Diagnostics(), 1u);
}

// The annotations attached to a picked annotation are shown; a geometry has none, so it is not
// taken from the selection.
TEST_F(ShowAnnotationsCmdTest, AttachedAnnotationsOfAnAnnotationAreShown) {
  Object("Root/Set.1/Text.3")->SetShowAttr(1);
  Select({"Root/Set.1/Hole", "Root/Set.1/Text.1"});
  ASSERT_EQ(_Session->StartCommand(kAttach), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(Object("Root/Set.1/Text.3")->ShowAttr(), 0);
  const Strings writes = Journal({"SetShow"});
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].rfind("SetShow Text.3 0;", 0), 0u) << writes[0];
  EXPECT_EQ(Selected(), (Strings{"Root/Set.1/Hole", "Root/Set.1/Text.1"}));
  EXPECT_EQ(Diagnostics(), 0u);
}

}  // namespace
