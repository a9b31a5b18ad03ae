#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVDfuHideShowAllAnnotationsCmd.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmObjectNames.h"
#include "KRVFrmUndoStack.h"
#include "KRVJournal.h"
#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"
#include "KRVStandInScene.h"
#include "KRVSysLog.h"

namespace {

constexpr const char* kCmd = "KRVDfuHideShowAllAnnotationsCmd";

// Root/Part1 holds the enabled Set.1 (Flatness.1, Text.1 and View.1 of Flatness.1), the empty
// Set.2 and the disabled Set.3 (Note.3, hidden).
class HideShowAllAnnotationsCmdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    _Scene = std::make_unique<KRVStandInScene>();
    _Scene->AddProduct("", "Root");
    _Scene->AddPart("Root", "Part1");
    _Scene->AddSet("Root/Part1", "Set.1");
    _Scene->AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    _Scene->AddAnnotation("Root/Part1/Set.1", "Text.1");
    _Scene->AddView("Root/Part1/Set.1", "View.1", {"Root/Part1/Set.1/Flatness.1"});
    _Scene->AddSet("Root/Part1", "Set.2");
    _Scene->AddSet("Root/Part1", "Set.3", false);
    _Scene->AddAnnotation("Root/Part1/Set.3", "Note.3")->SetShowAttr(1);
    KRVFrmObjectNames::SetNamer(&KRVStandInScene::NameOf);
    KRVMsgCatalog::SetMessage(kCmd, "Hide.UndoTitle", "Hide All Annotations");
    _Session = std::make_unique<KRVFrmCommandSession>();
    KRVJournal::Clear();
    KRVSysLog::Clear();
  }
  void TearDown() override {
    _Session.reset();
    _Scene.reset();
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }

  void Select(const std::vector<std::string>& paths) {
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& p : paths) elements.push_back(KRVBaseUnknown_var(_Scene->MakePath(p)));
    _Scene->Editor()->GetCSO()->SetElements(elements);
    KRVJournal::Clear();
  }
  HRESULT Start(bool show) { return _Session->StartCommand(kCmd, show ? &_Argument : nullptr); }
  // The hide and show requests, in order: "Flatness.1 1" hides, "Flatness.1 0" shows.
  static std::vector<std::string> Requests() {
    std::vector<std::string> requests;
    for (const KRVJournal::Entry& e : KRVJournal::Of("ShowNoShow"))
      requests.push_back(e._Object + " " + e._Arguments);
    return requests;
  }
  int Show(const char* object) const { return _Scene->Find(object)->ShowAttr(); }
  bool Enabled(const char* set) const { return _Scene->Find(set)->DisplayEnabled(); }

  long _Baseline = KRVLiveObjectCount();
  int _Argument = 0;
  std::unique_ptr<KRVStandInScene> _Scene;
  std::unique_ptr<KRVFrmCommandSession> _Session;
};

struct SelectionCase {
  const char* _Name;
  bool _Show;
  std::vector<std::string> _Selection;
  std::vector<std::string> _Requests;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c._Name;
}

class HideShowPreSelectedTest : public HideShowAllAnnotationsCmdTest,
                                public ::testing::WithParamInterface<SelectionCase> {};

// Started with sets or views selected, the command asks each of their annotations to hide or
// show, from the first selected element to the last, leaves the sets' switches as they were
// and ends.
TEST_P(HideShowPreSelectedTest, HidesOrShowsTheAnnotationsOfTheSelectionInOrder) {
  const SelectionCase& c = GetParam();
  Select(c._Selection);
  ASSERT_EQ(Start(c._Show), S_OK);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
  EXPECT_EQ(Requests(), c._Requests);
  EXPECT_TRUE(KRVJournal::Of("SetDisplayEnabled").empty());
  EXPECT_TRUE(Enabled("Root/Part1/Set.1"));
  EXPECT_FALSE(Enabled("Root/Part1/Set.3"));
  EXPECT_TRUE(KRVSysLog::Entries().empty());
}

const SelectionCase kSelectionCases[] = {
    {._Name = "HideTheAnnotationsOfASet",
     ._Show = false,
     ._Selection = {"Root/Part1/Set.1"},
     ._Requests = {"Flatness.1 1", "Text.1 1"}},
    {._Name = "ShowTheElementsOfAView",
     ._Show = true,
     ._Selection = {"Root/Part1/Set.1/View.1"},
     ._Requests = {"Flatness.1 0"}},
    {._Name = "ShowInADisabledSetLeavesItDisabled",
     ._Show = true,
     ._Selection = {"Root/Part1/Set.3"},
     ._Requests = {"Note.3 0"}},
    {._Name = "SetSelectedBeforeTheViewGoesFirst",
     ._Show = false,
     ._Selection = {"Root/Part1/Set.3", "Root/Part1/Set.1/View.1"},
     ._Requests = {"Note.3 1", "Flatness.1 1"}},
    {._Name = "ViewSelectedBeforeTheSetGoesFirst",
     ._Show = false,
     ._Selection = {"Root/Part1/Set.1/View.1", "Root/Part1/Set.3"},
     ._Requests = {"Flatness.1 1", "Note.3 1"}},
    {._Name = "AnEmptySetChangesNothingAndEnds",
     ._Show = false,
     ._Selection = {"Root/Part1/Set.2"},
     ._Requests = {}},
};

INSTANTIATE_TEST_SUITE_P(Selections, HideShowPreSelectedTest, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param._Name); });

// Hiding is undone under the catalog's title and brings the annotations back; showing is
// undone under the host's default title, the command's name.
TEST_F(HideShowAllAnnotationsCmdTest, UndoPutsBackWhatTheCommandChangedUnderItsTitle) {
  Select({"Root/Part1/Set.1"});
  ASSERT_EQ(Start(false), S_OK);
  ASSERT_EQ(Show("Root/Part1/Set.1/Flatness.1"), 1);
  ASSERT_EQ(Show("Root/Part1/Set.1/Text.1"), 1);
  EXPECT_EQ(KRVFrmUndoStack::Titles(), std::vector<std::string>{"Hide All Annotations"});

  Select({"Root/Part1/Set.3"});
  ASSERT_EQ(Start(true), S_OK);
  ASSERT_EQ(Show("Root/Part1/Set.3/Note.3"), 0);
  EXPECT_EQ(KRVFrmUndoStack::Titles(), (std::vector<std::string>{"Hide All Annotations", kCmd}));

  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(Show("Root/Part1/Set.3/Note.3"), 1);
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(Show("Root/Part1/Set.1/Flatness.1"), 0);
  EXPECT_EQ(Show("Root/Part1/Set.1/Text.1"), 0);
  EXPECT_EQ(KRVFrmUndoStack::Undo(), S_FALSE);
}

// With nothing selected the command waits for a set or a view; a pick of one acts and ends.
TEST_F(HideShowAllAnnotationsCmdTest, WithoutASelectionWaitsForAPick) {
  ASSERT_EQ(Start(false), S_OK);
  ASSERT_TRUE(_Session->IsWaitingForPick());
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(_Session->Pick(_Scene->MakePath("Root/Part1")), S_FALSE);
  EXPECT_EQ(_Session->Pick(_Scene->MakePath("Root/Part1/Set.1/View.1")), S_OK);
  EXPECT_EQ(Requests(), std::vector<std::string>{"Flatness.1 1"});
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

// An item that cannot hide and a request that fails are each reported; the walk goes on.
TEST_F(HideShowAllAnnotationsCmdTest, EachMissIsReportedAndTheWalkGoesOn) {
  _Scene->AddObject("Root/Part1/Set.1", "Bare", "KRVTPSText", {"KRVITPSComponent"});
  ASSERT_TRUE(_Scene->AddToSet("Root/Part1/Set.1", "Root/Part1/Set.1/Bare"));
  _Scene->Find("Root/Part1/Set.1/Flatness.1")->SetFailing("ShowNoShow");
  Select({"Root/Part1/Set.1"});
  ASSERT_EQ(Start(false), S_OK);
  EXPECT_EQ(Requests(), std::vector<std::string>{"Text.1 1"});
  EXPECT_EQ(KRVSysLog::Entries().size(), 2u);
  EXPECT_EQ(_Session->GetRunningCommand(), nullptr);
}

}  // namespace
