/*
 * Builds a small model tree and runs the highlight set, the setting repositories, path building,
 * attributes and the services against it. Tests name objects by slash-separated paths, turn these
 * into path elements, and hand them to the editor's highlight set (HSO) or selection (CSO), or to
 * services created by component name. Elements added straight to the highlight set stay silent
 * until EndAddElements, whereas a change of the selection replaces its content and notifies by
 * itself. The scene owns the model, so it has to go before the live objects are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVDialog.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgFrame.h"
#include "KRVHSO.h"
#include "KRVIBuildPath.h"
#include "KRVISpecAttrAccess.h"
#include "KRVITPSUIServices.h"
#include "KRVITTRSServices.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSettingNotif.h"
#include "KRVSettingRepository.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"
#include "KRVTestNames.h"

// What cross-highlighting needs of the host: a highlight set that is told once per batch and
// answers membership, setting repositories that publish their modifications, model objects that
// build their paths within a selection, and services that answer from the model's relations.
namespace {

class HighlightSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    _pScene = std::make_unique<KRVStandInScene>();
    KRVStandInScene& s = *_pScene;
    // Each call names its parent by path, so the tree is built from the root down. The TTRS hangs
    // below the tolerance and also refers to Plane.1, which therefore exists first.
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddGeometry("Root/Part1/Set.1", "Plane.1");
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    s.AddTTRS("Root/Part1/Set.1/Flatness.1", "TTRS.1", {"Root/Part1/Set.1/Plane.1"});
  }
  void TearDown() override {
    // Released by hand because the member would otherwise be destroyed only after TearDown, and
    // its objects would be counted as still alive.
    _pScene.reset();
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  // Returns a handle by value, so `Path(x).get()` is good until the end of the statement; a path
  // needed for longer has to be kept in a variable, like `plane` below.
  KRVPathElement_var Path(const char* path) { return _pScene->MakePath(path); }

  long _Baseline = KRVLiveObjectCount();
  std::unique_ptr<KRVStandInScene> _pScene;
};

TEST_F(HighlightSupportTest, SilentAdditionsEndWithOneNotificationAndAnswerMembership) {
  KRVHSO* hso = _pScene->Editor()->GetHSO();
  KRVPathElement_var plane = Path("Root/Part1/Set.1/Plane.1");
  hso->AddElements(plane.get());
  hso->AddElements(Path("Root/Part1/Set.1/Flatness.1").get());
  EXPECT_EQ(hso->NotificationCount(), 0);
  EXPECT_EQ(hso->PendingAdditions(), 2);
  // Ends the batch: the two pending additions become one notification and the pending count
  // returns to 0.
  hso->EndAddElements();
  EXPECT_EQ(hso->NotificationCount(), 1);
  EXPECT_EQ(hso->PendingAdditions(), 0);

  // The path is made afresh for the question, so membership depends on the objects along the path
  // and not on the address of the path element.
  EXPECT_TRUE(hso->IsMember(Path("Root/Part1/Set.1/Plane.1").get()))
      << "a path of the same objects";
  // Being the parent of two members does not make the set a member.
  EXPECT_FALSE(hso->IsMember(Path("Root/Part1/Set.1").get()));
  hso->RemoveElement(plane.get());
  EXPECT_FALSE(hso->IsMember(Path("Root/Part1/Set.1/Plane.1").get())) << "removal leaves the index";
  hso->Empty();
  EXPECT_FALSE(hso->IsMember(Path("Root/Part1/Set.1/Flatness.1").get()));
}

TEST_F(HighlightSupportTest, RepositoryTellsItsSubscribersTheModifiedSettingUntilRemoved) {
  KRVSettingRepository& repository = KRVSettingRepository::Create("KRVDfuCheckHeaderWkb");
  std::vector<std::string> heard;
  const int identifier = repository.AddCallback(
      KRVSettingRepository::Repository_Modified(),
      [&](const char* event, void* publisher, KRVNotification* notification, void*, int id) {
        // The notification arrives as its base type. A wrong type would show up as "?" in the log
        // instead of crashing the test.
        auto* setting = dynamic_cast<KRVSettingNotif*>(notification);
        heard.push_back(
            std::string(event) + "|" + (setting ? setting->GetModifiedSettings() : "?") + "|" +
            (publisher == &repository ? "repository" : "other") + "|" + std::to_string(id));
      });
  ASSERT_NE(identifier, 0);
  EXPECT_EQ(repository.WriteSetting("CheckCSO_Part", 1), S_OK);
  // The identifier is the key for unsubscribing. The next write still succeeds but reaches nobody,
  // so one entry is expected.
  repository.RemoveCallback(identifier);
  EXPECT_EQ(repository.WriteSetting("CheckCSO_Part", 0), S_OK);
  // The name of the modified setting arrives with a tab behind it, which a subscriber comparing
  // names has to take into account.
  EXPECT_EQ(heard, (std::vector<std::string>{"KRVSettingRepository_Modified|CheckCSO_Part\t|"
                                             "repository|" +
                                             std::to_string(identifier)}));

  // Starts at a value that was not written, so a read that stored nothing would be noticed. The 0
  // comes from the second write, which took effect without a subscriber.
  int value = -1;
  // Presence is a matter of name and type: the setting was written as an int, so asking for a
  // double answers false.
  EXPECT_TRUE(repository.IsPresent("CheckCSO_Part", "int"));
  EXPECT_FALSE(repository.IsPresent("CheckCSO_Part", "double"));
  EXPECT_FALSE(repository.IsPresent("CheckCSO_Sketch", "int"));
  EXPECT_EQ(repository.ReadSetting("CheckCSO_Part", &value, 1), 1);
  EXPECT_EQ(value, 0);
}

TEST_F(HighlightSupportTest, ARemovedRepositoryStaysValidWithoutSubscribersOrSettings) {
  KRVSettingRepository* old = &KRVSettingRepository::Create("KRVDfuCheckHeaderWkb");
  old->WriteSetting("CheckCSO_Part", 1);
  const int identifier = old->AddCallback(KRVSettingRepository::Repository_Modified(),
                                          [](const char*, void*, KRVNotification*, void*, int) {});
  // Removal takes the repository out of the lookup and empties it, yet the object behind `old` can
  // still be called. Code that kept the reference depends on that.
  KRVSettingRepository::RemoveAll();
  EXPECT_EQ(KRVSettingRepository::GetRepository("KRVDfuCheckHeaderWkb"), nullptr);
  EXPECT_EQ(old->CallbackCount(), 0);
  EXPECT_FALSE(old->Has("CheckCSO_Part"));
  old->RemoveCallback(identifier);  // what a module that kept it still does
  // The same name now gives a new object. The old one still exists, so its address cannot have
  // been used again.
  EXPECT_NE(&KRVSettingRepository::Create("KRVDfuCheckHeaderWkb"), old);
}

TEST_F(HighlightSupportTest, TheHighlightSetFollowsEveryChangeOfTheSelection) {
  KRVFrmEditor* editor = _pScene->Editor();
  KRVHSO* hso = editor->GetHSO();
  // An earlier member, there to show that a new selection replaces the content of the set and does
  // not add to it.
  hso->AddElements(Path("Root/Part1/Set.1").get());
  // Taken just before the selection changes, so that the comparison below shows one notification
  // for two elements.
  const int before = hso->NotificationCount();
  editor->GetCSO()->SetElements({KRVBaseUnknown_var(Path("Root/Part1/Set.1/Plane.1").get()),
                                 KRVBaseUnknown_var(Path("Root/Part1/Set.1/Flatness.1").get())});
  ASSERT_EQ(hso->GetSize(), 2);
  EXPECT_TRUE(hso->IsMember(Path("Root/Part1/Set.1/Flatness.1").get()));
  EXPECT_FALSE(hso->IsMember(Path("Root/Part1/Set.1").get()));
  EXPECT_EQ(hso->NotificationCount(), before + 1);
  editor->GetCSO()->Empty();
  EXPECT_EQ(hso->GetSize(), 0);
}

TEST_F(HighlightSupportTest, ObjectsBuildTheirPathsWithinASelection) {
  // Constructing the handle queries the object for KRVIBuildPath; null would mean that it does not
  // answer it.
  KRVIBuildPath_var ttrs(_pScene->Find("Root/Part1/Set.1/Flatness.1/TTRS.1"));
  ASSERT_TRUE(ttrs);
  KRVPathElement_var within;
  // The context path ends at the tolerance, and the result continues from there down to the TTRS.
  ASSERT_EQ(ttrs->BuildPath(Path("Root/Part1/Set.1/Flatness.1").get(), within.GetAddress()), S_OK);
  EXPECT_EQ(KRVTestPathNames(within.get()), "Root/Part1/Set.1/Flatness.1/TTRS.1");
  // A context that holds no ancestor of the object names nothing.
  _pScene->AddProduct("", "Other");
  // `within` still held the first result. The failed call leaves it empty, so a caller cannot
  // mistake the old path for an answer.
  EXPECT_EQ(ttrs->BuildPath(Path("Other").get(), within.GetAddress()), E_FAIL);
  EXPECT_FALSE(within);
}

TEST_F(HighlightSupportTest, ServicesAnswerFromTheModelAndAddSilently) {
  KRVITTRSServices* raw = nullptr;
  ASSERT_EQ(KRVMBXInstantiateComponentBase(KRVMBXTTRSServicesComponent, &raw), S_OK);
  // The component arrives with a reference that belongs to the caller. Adopt takes it over without
  // adding one; a plain handle would leave one too many.
  KRVITTRSServices_var services = KRVITTRSServices_var::Adopt(raw);
  KRVITTRS_var ttrs(_pScene->Find("Root/Part1/Set.1/Flatness.1/TTRS.1"));
  KRVITPSList_var list;
  ASSERT_EQ(services->GetGeometricElements(ttrs.get(), 3, list.GetAddress()), S_OK);
  unsigned int count = 0;
  list->Count(count);
  // The TTRS was built on Plane.1 alone, hence one element.
  EXPECT_EQ(count, 1u);

  KRVITPSUIServices* ui = nullptr;
  ASSERT_EQ(KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &ui), S_OK);
  KRVITPSUIServices_var uiServices = KRVITPSUIServices_var::Adopt(ui);
  KRVPathElement_var representation;
  bool highlightable = false;
  KRVPathElement_var plane = Path("Root/Part1/Set.1/Plane.1");
  ASSERT_EQ(
      uiServices->GetRepresentationPath(plane.get(), representation.GetAddress(), highlightable),
      S_OK);
  KRVHSO* hso = _pScene->Editor()->GetHSO();
  // The service adds without notifying, so whoever calls it still has to end the batch with
  // EndAddElements.
  EXPECT_EQ(uiServices->AddRepresentationPathToHSO(representation.get(), hso, 1, 0), S_OK);
  EXPECT_EQ(hso->GetSize(), 1);
  EXPECT_EQ(hso->NotificationCount(), 0);
  // Makes this one object fail the named call, so the request that has just succeeded now answers
  // E_FAIL.
  _pScene->Find("Root/Part1/Set.1/Plane.1")->SetFailing("GetRepresentationPath");
  EXPECT_EQ(
      uiServices->GetRepresentationPath(plane.get(), representation.GetAddress(), highlightable),
      E_FAIL);
}

TEST_F(HighlightSupportTest, AttributesAnswerTheirKeysTestsAndObjects) {
  KRVStandInObject* flatness = _pScene->Find("Root/Part1/Set.1/Flatness.1");
  // Added before the handle below is made, since the handle queries for the interface as it is
  // constructed.
  flatness->AddFacet("KRVISpecAttrAccess");
  // Attributes live on the object under "Attr." and their name, with ".Set" and ".Valuated" as
  // separate entries. CtrlRefElem gets an object and a Set of 0 but no Valuated entry; Dimension1
  // gets a Valuated of 2 and no object.
  flatness->Append("Attr.CtrlRefElem", _pScene->Find("Root/Part1/Set.1/Flatness.1/TTRS.1"));
  flatness->SetValue("Attr.CtrlRefElem.Set", 0);
  flatness->SetValue("Attr.Dimension1.Valuated", 2);
  KRVISpecAttrAccess_var access(flatness);
  KRVBaseUnknown_var key, object;
  // An unknown attribute answers S_FALSE, which is a success code. A check with SUCCEEDED would
  // let it pass, so the result has to be compared with S_OK.
  EXPECT_EQ(access->GetAttrKey("PerpendicularDirection", key.GetAddress()), S_FALSE);
  ASSERT_EQ(access->GetAttrKey("CtrlRefElem", key.GetAddress()), S_OK);
  EXPECT_EQ(access->TestAttrValue(key.get()), 1) << "valuated when it holds an object";
  EXPECT_EQ(access->TestAttrValueSet(key.get()), 0);
  EXPECT_EQ(access->GetAttrObject(key.get(), object.GetAddress()), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(object.get()), "TTRS.1");
  ASSERT_EQ(access->GetAttrKey("Dimension1", key.GetAddress()), S_OK);
  // A stored Valuated entry is answered as it stands, here 2, even though there is no object to
  // return.
  EXPECT_EQ(access->TestAttrValue(key.get()), 2);
  EXPECT_EQ(access->GetAttrObject(key.get(), object.GetAddress()), S_FALSE);
}

TEST(HighlightDialogTest, ContainersRecordWhereTheirPiecesAreAttached) {
  const long baseline = KRVLiveObjectCount();
  {
    // The inner block ends the dialog's life before the count is taken; the frame and the button
    // go with it.
    KRVDialog_var dialog = KRVDialog_var::Adopt(new KRVDialog(nullptr, "Box"));
    auto* frame = new KRVDlgFrame(dialog.get(), "Frame");
    auto* box = new KRVDlgCheckButton(frame, "Check");
    // The entries read back as a letter for the direction and the first argument: "v1" from this
    // call, "h2" from the next. The null in the next list is passed over.
    frame->SetVerticalAttachment(1, 0, {box});
    frame->SetHorizontalAttachment(2, 0, {box, nullptr});
    dialog->SetHorizontalAttachment(1, 0, {frame});
    EXPECT_EQ(frame->GetAttachmentsOf("Check"), (std::vector<std::string>{"v1", "h2"}));
    EXPECT_EQ(dialog->GetAttachmentsOf("Frame"), (std::vector<std::string>{"h1"}));
    // A container answers for the pieces attached to it directly, not for those inside a nested
    // frame.
    EXPECT_TRUE(dialog->GetAttachmentsOf("Check").empty());
  }
  EXPECT_EQ(KRVLiveObjectCount(), baseline);
}

}  // namespace
