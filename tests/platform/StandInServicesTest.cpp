/*
 * Checks the in-memory scene that tests use in place of the platform: its services, its navigation
 * and its component registration. The fixture builds one small product tree, and the cases reach
 * it by path or through the platform's own entry points, then compare the answers with what the
 * scene was given. Calls are checked a second way through the journal, which returns entries in
 * call order. Teardown destroys the scene, resets the platform and compares the live object count,
 * so a reference left behind in a case fails that case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVComponentRegistry.h"
#include "KRVIDMUPersistencySupportOwner.h"
#include "KRVIMBXServices.h"
#include "KRVIPLMLinkable.h"
#include "KRVITPSSetManager.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInMBXServices.h"
#include "KRVStandInScene.h"
#include "KRVTPSAnnotSetNavToolbox.h"
#include "KRVTestNames.h"

namespace {

// A product with a part below it; sets on both levels.
class StandInServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    _pScene = std::make_unique<KRVStandInScene>();
    KRVStandInScene& s = *_pScene;
    // Parents are added before children, since each path such as "Root/Part1" names an object made
    // by an earlier line. The order also fixes what the navigation test expects, because sets come
    // back in the order of this tree.
    s.AddProduct("", "Root");
    s.AddSet("Root", "RootSet");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    // Created with a false flag, yet still reported both by the full navigation and by ListSets
    // further down.
    s.AddSet("Root/Part1", "Set.2", false);
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    s.AddProduct("Root", "Sub");
    s.AddPart("Root/Sub", "Part2");
    s.AddSet("Root/Sub/Part2", "Set.3");
  }
  void TearDown() override {
    // The scene must go before the count is taken, as the objects it holds would otherwise still
    // be counted as live.
    _pScene.reset();
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }

  // Initialised while the fixture is constructed, before SetUp runs, so the scene's objects are
  // not part of it.
  long _Baseline = KRVLiveObjectCount();
  std::unique_ptr<KRVStandInScene> _pScene;
};

TEST_F(StandInServicesTest, ServicesComponentConvertsWithItsFactorsAndCanGoMissing) {
  KRVIMBXServices* services = nullptr;
  ASSERT_EQ(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &services), S_OK);
  // The out-parameter carries a reference, which Adopt takes over without adding one. From here on
  // the raw pointer may be overwritten, as the calls below do.
  auto held = KRVIMBXServices_var::Adopt(services);
  double length = 2.0, angle = 3.0;
  EXPECT_EQ(held->ConvertToleranceValues(length, angle), S_OK);
  EXPECT_DOUBLE_EQ(length, 2.0);
  EXPECT_DOUBLE_EQ(angle, 3.0);
  // Reaches the component already held, so factors are read at conversion time. The values change
  // in place: 2.0 * 10.0 gives 20.0 and 3.0 * 0.5 gives 1.5.
  KRVStandInMBXServices::SetConversionFactors(10.0, 0.5);
  EXPECT_EQ(held->ConvertToleranceValues(length, angle), S_OK);
  EXPECT_DOUBLE_EQ(length, 20.0);
  EXPECT_DOUBLE_EQ(angle, 1.5);

  // A component that lacks the interface, an unknown number, a removed component.
  KRVITPSSetManager* wrong = reinterpret_cast<KRVITPSSetManager*>(1);
  // The pointer starts as a non-null dummy so that the null check proves the failing call cleared
  // it.
  EXPECT_TRUE(FAILED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &wrong)));
  EXPECT_EQ(wrong, nullptr);
  // The same number 0 that works in the MBX family fails here, so numbers are looked up per
  // family.
  EXPECT_TRUE(FAILED(KRVTPSInstantiateComponentBase(0, &services)));
  _pScene->RemoveComponent(KRVComponentFamily::MBX, KRVMBXServicesComponent);
  services = reinterpret_cast<KRVIMBXServices*>(1);
  EXPECT_TRUE(FAILED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &services)));
  EXPECT_EQ(services, nullptr);

  std::vector<std::string> calls;
  // Each entry reads family, number, interface. Failed requests are journaled too, hence four
  // entries for one success.
  for (const auto& e : KRVJournal::Of("InstantiateComponent"))
    calls.push_back(e._Object + " " + e._Arguments);
  EXPECT_EQ(calls, (std::vector<std::string>{"MBX 0 KRVIMBXServices", "MBX 0 KRVITPSSetManager",
                                             "TPS 0 KRVIMBXServices", "MBX 0 KRVIMBXServices"}));
}

TEST_F(StandInServicesTest, SceneTeardownRemovesTheComponentsItInstalled) {
  // The fixture's TearDown resets the same pointer again, which does nothing once it is empty.
  _pScene.reset();
  EXPECT_EQ(KRVComponentBaseRegistry::Find(KRVComponentFamily::MBX, KRVMBXServicesComponent),
            nullptr);
  EXPECT_EQ(KRVComponentRegistry::Find("KRVPLMLinkable"), nullptr);
  EXPECT_EQ(KRVFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(StandInServicesTest, LinkableComponentAnswersTheLinkedPLMObject) {
  KRVIPLMLinkable* raw = nullptr;
  ASSERT_EQ(KRVInstantiateComponent("KRVPLMLinkable", &raw), S_OK);
  auto linkable = KRVIPLMLinkable_var::Adopt(raw);
  KRVILinkableObject_var part(_pScene->Find("Root/Part1"));
  ASSERT_TRUE(part);
  KRVBaseUnknown_var plm;
  // No link yet is S_FALSE with a null result, not an error. After LinkPLMObject the same
  // component instance answers the new link.
  EXPECT_EQ(linkable->GetPLMComponent(part, plm.GetAddress()), S_FALSE);
  EXPECT_FALSE(plm);
  ASSERT_TRUE(_pScene->LinkPLMObject("Root/Part1", "Root"));
  EXPECT_EQ(linkable->GetPLMComponent(part, plm.GetAddress()), S_OK);
  EXPECT_EQ(KRVStandInScene::NameOf(plm), "Root");

  _pScene->RemoveNamedComponent("KRVPLMLinkable");
  raw = nullptr;
  EXPECT_TRUE(FAILED(KRVInstantiateComponent("KRVPLMLinkable", &raw)));
  EXPECT_EQ(raw, nullptr);
}

TEST_F(StandInServicesTest, SetNavigationListsDirectOrAllSetsAndJournalsItsArguments) {
  KRVStandInObject* root = _pScene->Find("Root");
  KRVListValKRVBaseUnknown_var sets;
  EXPECT_EQ(
      KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(root, sets, KRVTPSNavAnnotSetDirect, false),
      S_OK);
  EXPECT_EQ(KRVTestNames(sets), (std::vector<std::string>{"RootSet"}));
  // The call may append to what the list holds, so it is emptied to keep "RootSet" from the first
  // call out of the second result.
  sets.RemoveAll();
  EXPECT_EQ(KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(root, sets, KRVTPSNavAnnotSetAll, true),
            S_OK);
  EXPECT_EQ(KRVTestNames(sets), (std::vector<std::string>{"RootSet", "Set.1", "Set.2", "Set.3"}));
  EXPECT_EQ(
      KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(nullptr, sets, KRVTPSNavAnnotSetAll, false),
      E_INVALIDARG);

  auto calls = KRVJournal::Of("GetAnnotSetsFromCtx");
  // The call refused for its null context is journaled as well, which makes three.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0]._Object, "Root");
  EXPECT_EQ(calls[0]._Arguments, "scope=0,setOption=false");
  EXPECT_EQ(calls[1]._Arguments, "scope=1,setOption=true");

  KRVITPSSetManager_var manager(_pScene->Find("Root/Part1"));
  KRVITPSList* list = nullptr;
  // The returned list is owned by the caller, so it is adopted next. Part1 has Set.1 and Set.2,
  // giving a count of 2.
  ASSERT_EQ(manager->ListSets(&list, 1, 0, 0, 0), S_OK);
  auto held = KRVVar<KRVITPSList>::Adopt(list);
  unsigned int count = 0;
  held->Count(count);
  EXPECT_EQ(count, 2u);
  ASSERT_EQ(KRVJournal::Of("ListSets").size(), 1u);
  EXPECT_EQ(KRVJournal::Of("ListSets")[0]._Arguments, "1,0,0,0");
}

TEST_F(StandInServicesTest, DMUValidationOwnerHasItsClassNameAndObjects) {
  KRVStandInObject* owner =
      _pScene->AddDMUValidation("Root", "Validation", {"Root/Part1", "Root/Sub"});
  KRVStandInObject* other = _pScene->AddDMUValidation("Root", "Other", {}, "KRVOtherSession");
  ASSERT_TRUE(owner && other);
  // One path that cannot be found makes the whole call return null, with no partly filled owner.
  EXPECT_EQ(_pScene->AddDMUValidation("Root", "Broken", {"Root/Missing"}), nullptr);
  KRVIDMUPersistencySupportOwner_var dmu(owner);
  ASSERT_TRUE(dmu);
  // This class name is what an owner gets when no fourth argument is passed; "Other" shows an
  // explicit one.
  EXPECT_STREQ(dmu->IsA(), "PCCMemDMUValidationValidation");
  EXPECT_STREQ(KRVIDMUPersistencySupportOwner_var(other)->IsA(), "KRVOtherSession");
  KRVListValKRVBaseUnknown_var objects;
  EXPECT_EQ(dmu->GetObjects(objects), S_OK);
  EXPECT_EQ(KRVTestNames(objects), (std::vector<std::string>{"Part1", "Sub"}));
}

}  // namespace
