// A real model in the library: the imported scene of CTC-02 built the way krvhost builds it,
// the library's filter evaluation run over its annotations and its capture services showing a
// saved view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVBaseUnknown.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"
#include "KRVStepImporter.h"
#include "KRVTPSFilter.h"
#include "KRVTestCaptureServices.h"

namespace {

using Strings = std::vector<std::string>;

class ImportedScene : public testing::Test {
 protected:
  void SetUp() override {
    std::string message;
    ASSERT_EQ(KRVStepImporter::ImportFile(
                  std::string(KRV_AP242_DIR) + "/nist_ctc_02_asme1_ap242-e2.stp", _Model, message),
              S_OK)
        << message;
    KRVHostScene scene;
    KRVHostError error;
    ASSERT_TRUE(
        KRVHostSceneReader::ReadScene(KRVStepImporter::Scene(_Model), "ctc02.stp", scene, error))
        << error.Format();
    _pSession = std::make_unique<KRVHostSession>();
    ASSERT_TRUE(_pSession->Build(scene, "", error)) << error.Format();
  }
  void TearDown() override {
    _pSession.reset();
    KRVTPSFilter::DeleteAllFilters();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline) << "host objects leaked";
  }

  std::string SetPath() const { return _Model._Product + "/" + _Model._Product + "/Set.1/"; }

  // The set's annotations as the filter sees them, and the names of those it keeps.
  Strings Kept(KRVTPSFilterChoice choice, const char* detail) {
    const std::string set = SetPath();
    KRVListValKRVBaseUnknown_var all;
    for (const KRVImportedAnnotation& a : _Model._Annotations) {
      KRVStandInObject* object = _pSession->Scene().Find(set + a._Name);
      EXPECT_TRUE(object) << a._Name;
      if (object) all.Append(KRVBaseUnknown_var(object));
    }
    KRVTPSFilter filter(choice, detail, 0.0, {}, 0, nullptr, FilterModeRefine);
    KRVListValKRVBaseUnknown_var views;
    Strings names;
    for (const KRVBaseUnknown_var& kept : filter.FilterTPSList(all, &views))
      names.push_back(KRVStandInScene::NameOf(kept));
    return names;
  }

  long _Baseline = KRVLiveObjectCount();
  KRVImportedModel _Model;
  std::unique_ptr<KRVHostSession> _pSession;
};

TEST_F(ImportedScene, ByTypeKeepsTheFlatnessOnly) {
  // "By type" is the supertype: the one form tolerance of the part is its flatness.
  EXPECT_EQ(Kept(ChoiceSType, "Form"), Strings{"Flatness.1"});
  EXPECT_EQ(Kept(ChoiceType, "Flatness"), Strings{"Flatness.1"});
  EXPECT_EQ(Kept(ChoiceType, "Perpendicularity").size(), 3u);
  EXPECT_EQ(Kept(ChoiceSType, "Datum target").size(), 9u);
}

TEST_F(ImportedScene, DisplayingASavedViewAppliesItsCamera) {
  // MBD_A of CTC-02: its eye is the origin of its view reference system, which the second pass
  // recovered; the window's viewer takes it, its sight and its up direction.
  const KRVImportedCapture& saved = _Model._Captures[0];
  ASSERT_EQ(saved._Name, "MBD_A");
  ASSERT_TRUE(saved._Camera);
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  ASSERT_TRUE(layout && layout->GetCurrentWindow());
  KRVFrmWindow* window = layout->GetCurrentWindow();
  {
    auto services = KRVTestCaptureServices::Create();
    KRV3DViewpoint viewpoint;
    EXPECT_EQ(services->ApplyCaptureViewpoint(_pSession->MakePath(SetPath() + "MBD_A"), window,
                                              viewpoint, 1),
              S_OK);
  }
  const KRV3DViewpoint& applied = KRVVar<KRV3DViewer>(window->GetViewer())->GetMain3DViewpoint();
  for (std::size_t i = 0; i < 3; ++i) {
    // The viewer holds single precision.
    EXPECT_NEAR(applied.GetOrigin()[i], saved._Camera->_Eye[i], 1e-3) << i;
    EXPECT_NEAR(applied.GetSightDirection()[i], saved._Camera->_Sight[i], 1e-6) << i;
    EXPECT_NEAR(applied.GetUpDirection()[i], saved._Camera->_Up[i], 1e-6) << i;
  }
  EXPECT_NEAR(applied.GetOrigin()[0], 1337.17517089844, 1e-3);
}

}  // namespace
