/*
 * Checks the services component KRVTPSServicesBBase, partly through the interface KRVIMBXServicesB
 * and partly through a pointer to the implementation. Names and icons are looked up in catalogs
 * seeded by the tests, products are searched for annotation sets, and the internal list is handed
 * over and replaced. A second fixture adds a part, a layout and a settings repository for
 * switching the annotation display on and off. Many effects are read from the journal, where the
 * order of entries is part of the expectation.
 */
#include <gtest/gtest.h>

#include "KRVComponentRegistry.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXServicesB.h"
#include "KRVIMBXSet.h"
#include "KRVINavigateObject.h"
#include "KRVMsgCatalog.h"
#include "KRVRscCatalog.h"
#include "KRVSettingRepository.h"
#include "KRVTPSFilter.h"
#include "KRVTPSServicesBBase.h"
#include "KRVTPSUpdateManager.h"

namespace {

constexpr const char* kFlatnessId = "{F4A2D390-3DDC-11D3-A929-006094B99C4B}";
// The key is the identifier in lower case without braces and hyphens, after the prefix "KRVTPS.":
// F4A2D390-3DDC becomes f4a2d3903ddc, and so on.
constexpr const char* kFlatnessKey = "KRVTPS.f4a2d3903ddc11d3a929006094b99c4b";
constexpr const char* kFormId = "{00000001-0002-0003-0405-060708090A0B}";
// Leading zeros of the groups are kept, so 00000001-0002 gives 000000010002. The two literals are
// joined into one string.
constexpr const char* kFormKey =
    "KRVTPS.0000000100020003040506070809"
    "0a0b";

class KRVTPSServicesBTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVIMBXServicesB* raw = nullptr;
    ASSERT_EQ(KRVInstantiateComponent("KRVTPSServicesBBase", &raw), S_OK);
    _pServices = KRVIMBXServicesB_var::Adopt(raw);
    _pImpl = dynamic_cast<KRVTPSServicesBBase*>(_pServices->GetImpl());
    // The cast gives null if the registry supplies another implementation, and the tests that use
    // _pImpl could not run then.
    ASSERT_TRUE(_pImpl);
  }
  void TearDown() override {
    // Done while the services are still held, so that a list left by a test is given up before the
    // object is released.
    _pServices->SetInternalList(nullptr);
    _pImpl = nullptr;
    _pServices = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // An annotation with type identifiers, and maybe a text of its own.
  KRVStandInObject* Typed(const char* name, const char* lateType = "KRVTPSFlatness") {
    // The parent path is fixed, so the calling test must have added Root and Set.1 first.
    KRVStandInObject* object = Scene().AddAnnotation("Root/Set.1", name, lateType);
    object->AddFacet("KRVITPSTypeIds");
    object->SetText("TypeId", kFlatnessId);
    object->SetText("SupertypeId", kFormId);
    return object;
  }

  KRVIMBXServicesB_var _pServices;
  // Does not hold a reference: it is valid as long as _pServices keeps the object, and is cleared
  // before that is released.
  KRVTPSServicesBBase* _pImpl = nullptr;
};

TEST_F(KRVTPSServicesBTest, NamesAndIconsComeFromTheCatalogsKeyedByTheTypeIdentifier) {
  Scene().AddProduct("", "Root");
  Scene().AddSet("Root", "Set.1");
  KRVStandInObject* flatness = Typed("Flatness.1");
  KRVStandInObject* light = Scene().AddLightObject("Root", "Light.1", "KRVTPSLightTPS");
  light->AddFacet("KRVITPSTypeIds");
  // The same identifier as the flatness, hence the same key, prefix included. The different names
  // below can therefore come only from the choice of catalog.
  light->SetText("TypeId", kFlatnessId);
  KRVMsgCatalog::SetMessage("KRVTPS", kFlatnessKey, "Flatness");
  KRVMsgCatalog::SetMessage("KRVTPS", kFormKey, "Form");
  KRVMsgCatalog::SetMessage("KRVTPSLightBase", kFlatnessKey, "Light flatness");
  // Set in the general catalog alone, which shows that the icon of a light object does not fall
  // back to it.
  KRVRscCatalog::SetResource("KRVTPS", kFlatnessKey, "I_Flatness");

  KRVUnicodeString type, supertype, icon, lightType, lightIcon;
  EXPECT_EQ(_pServices->GetNLSType(flatness, type), S_OK);
  EXPECT_EQ(_pServices->GetNLSSuperType(flatness, supertype), S_OK);
  EXPECT_EQ(_pServices->GetNLSIcon(flatness, icon), S_OK);
  EXPECT_EQ(type.Std(), "Flatness");
  EXPECT_EQ(supertype.Std(), "Form");
  EXPECT_EQ(icon.Std(), "I_Flatness");
  EXPECT_EQ(_pServices->GetNLSType(light, lightType), S_OK) << "light objects: the light catalog";
  EXPECT_EQ(lightType.Std(), "Light flatness");
  EXPECT_EQ(_pServices->GetNLSIcon(light, lightIcon), E_FAIL) << "no icon resource there";
  // The last lookup recorded is the one in the light catalog, so the failure comes from the
  // missing resource and not from a missing identifier.
  EXPECT_EQ(Journal({"BuildResource"}).back(),
            std::string("BuildResource KRVTPSLightBase ") + kFlatnessKey + " (missing)");
}

TEST_F(KRVTPSServicesBTest, WhatCannotBeNamedFails) {
  Scene().AddProduct("", "Root");
  Scene().AddSet("Root", "Set.1");
  KRVStandInObject* untyped = Scene().AddAnnotation("Root/Set.1", "Note.1", "KRVTPSText");
  KRVStandInObject* unnamed = Typed("Flatness.1");
  // A starting text that lets the failing calls be checked for leaving their output alone. The
  // last call comes after that check, so nothing is claimed about its output.
  KRVUnicodeString name("kept");
  EXPECT_EQ(_pServices->GetNLSType(nullptr, name), E_FAIL);
  EXPECT_EQ(_pServices->GetNLSSuperType(untyped, name), E_FAIL) << "no type identifiers";
  EXPECT_EQ(_pServices->GetNLSIcon(nullptr, name), E_FAIL);
  EXPECT_EQ(name.Std(), "kept");
  EXPECT_EQ(_pServices->GetNLSType(unnamed, name), E_FAIL) << "no message for the key";
}

TEST_F(KRVTPSServicesBTest, ATextNamesItselfUnlessItsTextIsEmpty) {
  Scene().AddProduct("", "Root");
  Scene().AddSet("Root", "Set.1");
  KRVStandInObject* own = Typed("Text.1", "KRVTPSText");
  own->AddFacet("KRVITPSTextSource");
  // This object has a type identifier too and would be called "Text" by the catalog; its own text
  // takes precedence.
  own->SetText("Text", "Note of the designer");
  KRVStandInObject* empty = Typed("Text.2", "KRVTPSText");
  empty->AddFacet("KRVITPSTextSource");
  empty->SetText("Text", "");
  KRVMsgCatalog::SetMessage("KRVTPS", kFlatnessKey, "Text");
  KRVUnicodeString first, second;
  EXPECT_EQ(_pServices->GetNLSType(own, first), S_OK);
  EXPECT_EQ(first.Std(), "Note of the designer");
  EXPECT_EQ(_pServices->GetNLSType(empty, second), S_OK);
  EXPECT_EQ(second.Std(), "Text") << "an empty text takes the catalog's name";
}

TEST_F(KRVTPSServicesBTest, ProductsWithoutAnnotationSetsBelowThemGoToDesignMode) {
  KRVStandInScene& s = Scene();
  // Parents come before children, as AddProduct is given the path of the parent.
  for (const char* path : {"Root", "Root/Empty", "Root/Deep", "Root/Deep/Deeper"}) {
    const std::string p = path;
    // Splits at the last slash: "Root/Deep/Deeper" gives the parent "Root/Deep" and the name
    // "Deeper". "Root" has no slash and gets an empty parent.
    const size_t slash = p.rfind('/');
    KRVStandInObject* product = s.AddProduct(slash == std::string::npos ? "" : p.substr(0, slash),
                                             slash == std::string::npos ? p : p.substr(slash + 1));
    product->AddFacet("KRVINavigateObject");
  }
  // The single set hangs under Deeper, which leaves Empty as the one branch without any.
  s.AddSet("Root/Deep/Deeper", "Set.1");

  KRVListValKRVBaseUnknown_var* products = nullptr;
  KRVINavigateObject_var root(Object("Root"));
  EXPECT_EQ(_pImpl->GetProductToDesignMode(root.get(), &products), S_OK);
  ASSERT_TRUE(products);
  EXPECT_EQ(Names(*products), (Strings{"Empty"}))
      << "a set two levels below keeps Root and Deep out of design mode";
  // The method makes the list and the caller deletes it, so the pointer is freed and cleared
  // before it is passed in again.
  delete products;

  products = nullptr;
  KRVINavigateObject_var empty(Object("Root/Empty"));
  EXPECT_EQ(_pImpl->GetProductToDesignMode(empty.get(), &products), S_OK);
  EXPECT_EQ(Names(*products), (Strings{"Empty"})) << "a product without sets: itself";
  // The pointer still refers to the list from the call before. It is deleted at the end, which
  // relies on a refused call leaving it as it was.
  EXPECT_EQ(_pImpl->GetProductToDesignMode(nullptr, &products), E_FAIL);
  EXPECT_EQ(_pImpl->GetProductToDesignMode(empty.get(), nullptr), E_FAIL);
  delete products;
}

TEST_F(KRVTPSServicesBTest, TheInternalListIsReplacedAndTheOneHeldIsKept) {
  EXPECT_EQ(_pServices->GetInternalList(), nullptr);
  auto* first = new KRVRawCollPV;
  // The list stores plain addresses and nothing here follows them, so the test object serves as an
  // entry that shows whether the list was emptied.
  first->Append(this);
  EXPECT_EQ(_pServices->SetInternalList(first), S_OK);
  // Replacing a list deletes the old one, so giving the held list again has to be recognised;
  // otherwise the list would be freed while still in use.
  EXPECT_EQ(_pServices->SetInternalList(first), S_OK) << "the list held changes nothing";
  ASSERT_EQ(_pServices->GetInternalList(), first);
  EXPECT_EQ(first->Size(), 1) << "and is still whole";
  // Not deleted here: the services hold it now, and TearDown gives it up by setting null. After
  // the next call, first must not be used.
  auto* second = new KRVRawCollPV;
  EXPECT_EQ(_pServices->SetInternalList(second), S_OK);  // deletes the first list
  EXPECT_EQ(_pServices->GetInternalList(), second);
  EXPECT_EQ(_pServices->GetExtendedServices(), nullptr);
  EXPECT_EQ(_pImpl->GetProductDocument(), nullptr);
}

TEST_F(KRVTPSServicesBTest, CuttingASetsLinksDropsItsAnnotationsAndTheirFirstTTRSFromTheirFathers) {
  KRVStandInScene& s = Scene();
  s.AddProduct("", "Root");
  KRVStandInObject* set = s.AddSet("Root", "Set.1");
  KRVStandInObject* other = s.AddSet("Root", "Set.2");
  s.AddGeometry("Root/Set.1", "Plane.1");
  KRVStandInObject* flatness = s.AddTolerance("Root/Set.1", "Flatness.1", 0.1);
  s.AddTTRS("Root/Set.1/Flatness.1", "TTRS.1", {"Root/Set.1/Plane.1"});
  // Gives the flatness a second father, so it has to be dropped from Set.1 and from Set.2, which
  // makes two entries in the journal.
  s.AddToSet("Root/Set.2", "Root/Set.1/Flatness.1");
  // These three are the children to be dropped, and the next loop covers the fathers they are
  // dropped from. Set.1 and Flatness.1 are both, so they get both facets.
  for (KRVStandInObject* o : {set, flatness, Object("Root/Set.1/Flatness.1/TTRS.1")})
    o->AddFacet("KRVIModelFather");
  for (KRVStandInObject* o : {Object("Root"), set, other, flatness}) o->AddFacet("KRVIModelEvents");

  _pImpl->DeconnectAllVisuLinks(nullptr);
  EXPECT_TRUE(Journal({"DropChild"}).empty());
  KRVIMBXSet_var mbx(set);
  _pImpl->DeconnectAllVisuLinks(mbx.get());
  // The links are cut from the top down: the set from its product, the annotation from its two
  // fathers, then the TTRS from the annotation.
  EXPECT_EQ(Journal({"DropChild"}),
            (Strings{"DropChild Root Set.1", "DropChild Set.1 Flatness.1",
                     "DropChild Set.2 Flatness.1", "DropChild Flatness.1 TTRS.1"}));
  (void)other;
}

// The global switch of the annotation display, with the session's sets or without any.
class KRVTPSServicesBVisuTest : public KRVTPSServicesBTest {
 protected:
  void SetUp() override {
    KRVTPSServicesBTest::SetUp();
    Scene().AddPart("", "Part");
    Scene().SetUIActivePath("Part");
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    KRVSettingRepository::Create("KRVTPSEditorVisu");
  }
  void TearDown() override {
    // Also runs when no update manager is left, as after DeActivateVisu.
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    // The static current layout is cleared before the reference is released, so that it does not
    // name a layout that is gone.
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    KRVTPSServicesBTest::TearDown();
  }
  static int GlobalVisu() {
    // Neither the 0 for off nor the 1 for on, so a setting that was not read cannot be taken for
    // either.
    int value = -1;
    KRVSettingRepository::GetRepository("KRVTPSEditorVisu")->ReadSetting("globalvisu", value);
    return value;
  }
  static Strings Visu() { return Journal({"RefreshAnnotations", "SetDisplayState"}); }

  KRVFrmLayout_var _pLayout;
};

TEST_F(KRVTPSServicesBVisuTest, WithoutAnnotationSetsTheDisplayIsNotSwitchedOn) {
  EXPECT_EQ(_pImpl->ActivateVisu(), 0);
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr) << "no update manager left behind";
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, nullptr);
  EXPECT_TRUE(Visu().empty());
}

TEST_F(KRVTPSServicesBVisuTest, SwitchingOnAndOffMakesAndEndsWhatTheDisplayNeeds) {
  Scene().AddSet("Part", "Set.1");
  KRVStandInObject* flatness = Scene().AddTolerance("Part/Set.1", "Flatness.1", 0.1);
  // The note added below gets no such facet, which is why switching off records SetGraphicState
  // for Flatness.1 and not for Note.1.
  flatness->AddFacet("KRVIGraphicProperties");
  Scene().AddAnnotation("Part/Set.1", "Note.1");

  EXPECT_EQ(_pImpl->ActivateVisu(), 1);
  EXPECT_TRUE(KRVTPSUpdateManager::GetUpdateManager());
  EXPECT_EQ(GlobalVisu(), 1);
  ASSERT_TRUE(KRVTPSFilter::LISTE_DE_FILTRES_COURANT);
  ASSERT_TRUE(_pServices->GetInternalList());
  EXPECT_EQ(Visu(), (Strings{"RefreshAnnotations TPS 0 0,-1", "SetDisplayState TPS 0 1,-1",
                             "RefreshAnnotations TPS 0 1,-1"}));

  // The result is not kept because the filter registers itself; switching off is expected to
  // delete it with the registry.
  new KRVTPSFilter(ChoiceAll, "", 0.0, {}, 0, nullptr, 0);
  // Drops the entries from switching on, so the list below holds what switching off does and
  // nothing else.
  KRVJournal::Clear();
  _pImpl->DeActivateVisu();
  EXPECT_EQ(GlobalVisu(), 0);
  EXPECT_EQ(KRVTPSUpdateManager::GetUpdateManager(), nullptr);
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES, nullptr) << "every filter went";
  EXPECT_EQ(KRVTPSFilter::LISTE_DE_FILTRES_COURANT, nullptr);
  EXPECT_EQ(_pServices->GetInternalList(), nullptr);
  EXPECT_EQ(Journal({"RefreshAnnotations", "SetDisplayState", "SetGraphicState", "BusyCursor"}),
            (Strings{"RefreshAnnotations TPS 0 0,-1", "SetGraphicState Flatness.1 1",
                     "RefreshAnnotations TPS 0 3,-1", "BusyCursor MainWindow",
                     "SetDisplayState TPS 0 0,-1", "RefreshAnnotations TPS 0 1,-1"}));
}

TEST_F(KRVTPSServicesBVisuTest, DesignModeIsLeftAndTheAnnotationsRefreshed) {
  // The display has not been switched on here and the part has no annotation set; the call still
  // leaves design mode first and then refreshes twice.
  EXPECT_EQ(_pServices->ApplyDesignModeIfSetting(), 1);
  EXPECT_EQ(Journal({"RefreshAnnotations", "SetDesignMode"}),
            (Strings{"SetDesignMode TPS 0 0", "RefreshAnnotations TPS 0 1,-1",
                     "RefreshAnnotations TPS 0 0,-1"}));
}

}  // namespace
