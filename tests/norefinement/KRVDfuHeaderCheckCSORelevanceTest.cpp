/*
 * Checks when a check header lets its controller run, depending on its own workshop, the current
 * one, light mode and a running transaction. Further cases follow the life of a header: its
 * callback on the selection, switching it off and on, its stored state, cloning it, and making it
 * without an editor. The workshop, the flags and the current editor have to be set before
 * MakeHeader, because a header checks once as it is made and starts watching the selection of the
 * editor that is current then.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KRVCheckHeaderSceneTest.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVSysLog.h"

namespace {

// --- Where a header runs the controller

struct RelevanceCase {
  const char* _Name;
  const char* _Header;    // the header's workshop
  const char* _Workshop;  // the current one
  bool _Light;
  bool _Transaction;  // a model transaction runs meanwhile
  // Holds for both checks of a case: either one run when the header is made and a second after the
  // selection, or none at all.
  bool _Runs;
};

// GoogleTest finds this overload by the argument's type and prints the name of the case in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RelevanceCase& c, std::ostream* os) {
  *os << c._Name;
}

class KRVDfuHeaderCheckCSORelevanceTest : public KRVDfuHeaderCheckCSOTest,
                                          public ::testing::WithParamInterface<RelevanceCase> {};

// A header runs in its own workshop, and in light mode in any of the workshops tried here. The
// PRDWorkshop header also runs in VALWorkshop and UNIWorkshop, which the FTAWorkshop header does
// not do in VALWorkshop. A transaction overrides all of this: the last two cases would run without
// it.
const RelevanceCase kRelevanceCases[] = {
    {"OwnWorkshop", "FTAWorkshop", "FTAWorkshop", false, false, true},
    {"OtherWorkshop", "FTAWorkshop", "PRDWorkshop", false, false, false},
    {"OtherWorkshopInLightMode", "FTAWorkshop", "PRDWorkshop", true, false, true},
    {"AnotherHeaderDoesNotFollowTheProductWorkshop", "FTAWorkshop", "VALWorkshop", false, false,
     false},
    {"ProductHeaderInValidation", "PRDWorkshop", "VALWorkshop", false, false, true},
    {"ProductHeaderInUnified", "PRDWorkshop", "UNIWorkshop", false, false, true},
    {"ProductHeaderElsewhere", "PRDWorkshop", "FTAWorkshop", false, false, false},
    {"ProductHeaderElsewhereInLightMode", "PRDWorkshop", "FTAWorkshop", true, false, true},
    {"OwnWorkshopDuringATransaction", "FTAWorkshop", "FTAWorkshop", false, true, false},
    {"LightModeDuringATransaction", "PRDWorkshop", "FTAWorkshop", true, true, false},
};

// The header checks once when it is made (with the light mode already known) and after every
// change of the selection.
TEST_P(KRVDfuHeaderCheckCSORelevanceTest, RunsTheControllerWhereRelevant) {
  const RelevanceCase& c = GetParam();
  // Has to come before MakeHeader, as the first check already depends on the light mode.
  KRVStandInMBXPLMServices::SetFlags(c._Light, false);
  KRVFrmContext::SetWorkshop(c._Workshop);
  if (c._Transaction) KRVFrmContext::BeginTransaction();
  MakeHeader(c._Header);
  EXPECT_EQ(Runs(), c._Runs ? 1u : 0u) << "when made";
  SelectFlatness();
  // The count is not reset in between, so a relevant case goes from 1 to 2.
  EXPECT_EQ(Runs(), c._Runs ? 2u : 0u) << "after a selection";
  // The transaction is state shared by all tests, so it is ended here. The checks above only
  // record failures and do not leave the test, so this line is reached even when one of them
  // fails.
  if (c._Transaction) KRVFrmContext::EndTransaction();
  EXPECT_EQ(Diagnostics(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Workshops, KRVDfuHeaderCheckCSORelevanceTest,
                         ::testing::ValuesIn(kRelevanceCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST_F(KRVDfuHeaderCheckCSOTest, ASelectedAnnotationIsCrossHighlightedThroughTheHeader) {
  KRVFrmContext::SetWorkshop("FTAWorkshop");
  MakeHeader("FTAWorkshop");
  SelectFlatness();
  // The selected annotation comes first, followed by the two objects that the controller adds to
  // it.
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"Flatness.1", "TTRS.1", "Plane.1"}));

  // Switched off in the workbench, the selection is no longer cross-highlighted; switched on,
  // the setting change processes it at once.
  ASSERT_TRUE(_pHeader->IsChecked());
  EXPECT_EQ(_pHeader->Toggle(), S_OK);
  EXPECT_FALSE(_pHeader->IsChecked());
  // With the header off, a new selection highlights just the annotation itself, which shows that
  // the other two names came from the controller.
  SelectFlatness();
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"Flatness.1"}));
  EXPECT_EQ(_pHeader->Toggle(), S_OK);
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"Flatness.1", "TTRS.1", "Plane.1"}));
}

TEST_F(KRVDfuHeaderCheckCSOTest, ADestroyedHeaderNoLongerWatchesTheSelection) {
  KRVFrmContext::SetWorkshop("FTAWorkshop");
  MakeHeader("FTAWorkshop");
  // The callback manager belongs to the editor's selection and not to the header, so it can still
  // be asked once the header is gone.
  KRVCallbackManager* manager = Scene().Editor()->GetCSO()->GetCallbackManager();
  EXPECT_EQ(manager->CallbackCount(), 1);
  _pHeader = nullptr;
  EXPECT_EQ(manager->CallbackCount(), 0);
  // Making the header in its own workshop has already caused one run; clearing the journal leaves
  // only what the selection below would add.
  KRVJournal::Clear();
  SelectFlatness();
  EXPECT_EQ(Runs(), 0u);
}

TEST_F(KRVDfuHeaderCheckCSOTest, AHeaderStoresItsStateUnderTheWorkbenchAndNamesItsResources) {
  MakeHeader("FTAWorkshop");
  EXPECT_EQ(_pHeader->GetID(), "TPSCSOCommand");
  EXPECT_EQ(_pHeader->GetRepositoryName(), "KRVDfuCheckHeaderWkb");
  EXPECT_EQ(_pHeader->GetStateAttribute(), "CheckCSO_PrtWks");
  EXPECT_STREQ(_pHeader->GetFW(), "KRVTPSBrowserUIBase");
  EXPECT_STREQ(_pHeader->GetResourceFile(0), "KRVDfuHeaderCheckPreference");
  EXPECT_STREQ(_pHeader->GetResourceFile(1), "KRVCheckHeader");
  // The list of resource files ends with a null pointer, so a caller can count up from 0 until it
  // gets one.
  EXPECT_EQ(_pHeader->GetResourceFile(2), nullptr);
  EXPECT_EQ(KRVCommandHeader::GetHeaderFromList("TPSCSOCommand"), _pHeader.get());
}

// A clone belongs to no workshop: outside light mode it never runs the controller, but it
// watches the selection as a new header does.
TEST_F(KRVDfuHeaderCheckCSOTest, ACloneHasNoWorkshopAndWatchesTheSelection) {
  KRVFrmContext::SetWorkshop("FTAWorkshop");
  MakeHeader("FTAWorkshop");
  // Clone returns a pointer of a more general type; the cast brings back the header class, and the
  // handle takes over the reference that came with the new object.
  auto clone =
      KRVVar<KRVDfuHeaderCheckCSO>::Adopt(static_cast<KRVDfuHeaderCheckCSO*>(_pHeader->Clone()));
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->GetWorkshop(), "");
  EXPECT_EQ(clone->GetStateAttribute(), "CheckCSO_PrtWks");
  EXPECT_STREQ(clone->GetResourceFile(0), "KRVDfuHeaderCheckPreference");
  // One callback for the original and one for the clone.
  EXPECT_EQ(Scene().Editor()->GetCSO()->GetCallbackManager()->CallbackCount(), 2);
  // The original would run the controller in this workshop, so it has to go before the selection;
  // a run counted afterwards could then only come from the clone.
  _pHeader = nullptr;
  KRVJournal::Clear();
  SelectFlatness();
  EXPECT_EQ(Runs(), 0u);
  clone = nullptr;
  EXPECT_EQ(Scene().Editor()->GetCSO()->GetCallbackManager()->CallbackCount(), 0);
}

TEST_F(KRVDfuHeaderCheckCSOTest, WithoutAnEditorTheHeaderWatchesNothing) {
  // Keeps the editor alive while none is current, so that it can be put back and inspected
  // afterwards.
  KRVFrmEditor_var editor(Scene().Editor());
  KRVFrmEditor::SetCurrentEditor(nullptr);
  MakeHeader("FTAWorkshop");
  // An assertion that stops the test, because the next line reads the first log entry and needs it
  // to exist.
  ASSERT_EQ(Diagnostics(), 1u);
  EXPECT_NE(KRVSysLog::Entries()[0]._Message.find("_Editor"), std::string::npos);
  KRVFrmEditor::SetCurrentEditor(editor.get());
  // The editor is current again, but a header made without one does not hook itself up later.
  EXPECT_EQ(editor->GetCSO()->GetCallbackManager()->CallbackCount(), 0);
}

}  // namespace
