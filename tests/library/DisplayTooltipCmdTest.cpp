/*
 * Runs the tooltip command on notes that provide tooltip items and on a plain object that provides
 * none, and compares a text description of the tooltip boxes. Objects reach the command either by
 * a pick or from the selection present when it starts; something to show ends it, nothing to show
 * keeps it waiting. The display controller, current layout and object namer are static, so the
 * teardown undoes each of them before the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuDisplayTooltipCmd.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmLayout.h"
#include "KRVFrmObjectNames.h"
#include "KRVFrmWindow.h"
#include "KRVStandInRoles.h"
#include "KRVTooltipBoxes.h"

namespace {

// Two notes with one tooltip item each and a plain object without, in a window "Viewer.1"; the
// tooltip shows in the set display controller's box of the viewer.
class DisplayTooltipCmdTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    Scene().AddProduct("", "Root");
    // Each item carries its note's name as text, so the box description reveals which notes
    // contributed and in what order.
    for (const char* name : {"Note.1", "Note.2"}) {
      KRVStandInObject* note =
          Scene().AddObject("Root", name, "KRVTPSText", {"KRVI3DMTooltipItemProvider"});
      note->Append(KRVStandInRole::TooltipItems,
                   KRVBaseUnknown_var::Adopt(new KRV3DMTooltipItemComment(name, "")));
    }
    Scene().AddObject("Root", "Plain.1", "KRVTPSText", {});
    _pLayout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    // Viewer and window share the name "Viewer.1", the prefix of every expected box description.
    auto viz = KRVVizViewer_var::Adopt(new KRVVizViewer("Viewer.1"));
    _pWindow = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Viewer.1", viz.get(), Scene().Editor()));
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    KRVFrmObjectNames::SetNamer(&KRVStandInScene::NameOf);
    _pSession = std::make_unique<KRVFrmCommandSession>();
  }
  // The display controller outlives the session, so it is removed here; otherwise its box could
  // still be described in the next test.
  void TearDown() override {
    _pSession.reset();
    KRVDfuAnnotationSetDisplayController::Remove();
    KRVFrmObjectNames::SetNamer({});
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Unlike a pick, this only fills the selection, so it has to run before StartCommand to have an
  // effect. The journal is left as it is.
  void Select(const Strings& paths) {
    std::vector<KRVBaseUnknown_var> elements;
    for (const std::string& p : paths) elements.emplace_back(Scene().MakePath(p).get());
    Scene().Editor()->GetCSO()->SetElements(elements);
  }

  KRVVar<KRVFrmLayout> _pLayout;
  KRVFrmWindow_var _pWindow;
  std::unique_ptr<KRVFrmCommandSession> _pSession;
};

TEST_F(DisplayTooltipCmdTest, APickWithTooltipItemsShowsItsTooltipAndEnds) {
  ASSERT_EQ(_pSession->StartCommand("KRVDfuDisplayTooltipCmd"), S_OK);
  ASSERT_TRUE(_pSession->GetRunningCommand());
  // Nothing to show: refused, the command waits on.
  _pSession->Pick(Scene().MakePath("Root/Plain.1").get());
  EXPECT_TRUE(KRVDescribeTooltipBoxes().empty());
  EXPECT_TRUE(_pSession->GetRunningCommand());
  EXPECT_EQ(Journal({"PickRefused"}).size(), 1u);

  // The box is expected 10 further in both directions than the mouse: 40,30 gives "shown at
  // 50,40".
  _pWindow->GetViewer()->SetMousePosition(40, 30);
  _pSession->Pick(Scene().MakePath("Root/Note.2").get());
  EXPECT_EQ(KRVDescribeTooltipBoxes(), Strings{"Viewer.1 shown at 50,40: [Note.2]"});
  _pSession->EndInteraction();
  EXPECT_FALSE(_pSession->GetRunningCommand());
}

// The objects selected when it starts are taken at once: one tooltip of all their items, in
// selection order; a selection without any item is refused and the command waits.
TEST_F(DisplayTooltipCmdTest, TheSelectionGivesOneTooltipInSelectionOrder) {
  struct Case {
    Strings _Selected;
    Strings _Boxes;
    bool _Waits;
  };
  // The first case has no item at all, so nothing is shown. In the second, Plain.1 stands between
  // the two notes and is skipped, giving [Note.2] [Note.1]. The mouse is not moved in this test,
  // and the box is expected at 10,10.
  for (const Case& c :
       {Case{{"Root/Plain.1"}, {}, true}, Case{{"Root/Note.2", "Root/Plain.1", "Root/Note.1"},
                                               {"Viewer.1 shown at 10,10: [Note.2] [Note.1]"},
                                               false}}) {
    Select(c._Selected);
    ASSERT_EQ(_pSession->StartCommand("KRVDfuDisplayTooltipCmd"), S_OK);
    EXPECT_EQ(KRVDescribeTooltipBoxes(), c._Boxes) << c._Selected.size();
    EXPECT_EQ(static_cast<bool>(_pSession->GetRunningCommand()), c._Waits) << c._Selected.size();
    // A waiting command would otherwise still be running when the next case starts its own.
    if (c._Waits) _pSession->CancelCommand();
    _pSession->EndInteraction();
  }
}

TEST_F(DisplayTooltipCmdTest, WithoutAWindowNothingIsShown) {
  KRVFrmLayout::SetCurrentLayout(nullptr);
  // Only the difference is compared, so diagnostics already counted during setup do not matter;
  // the missing window must add exactly one.
  size_t diagnostics = Diagnostics();
  ASSERT_EQ(_pSession->StartCommand("KRVDfuDisplayTooltipCmd"), S_OK);
  _pSession->Pick(Scene().MakePath("Root/Note.1").get());
  EXPECT_TRUE(KRVDescribeTooltipBoxes().empty());
  EXPECT_EQ(Diagnostics(), diagnostics + 1);
  EXPECT_FALSE(_pSession->GetRunningCommand()) << "the action ends the command all the same";
}

}  // namespace
