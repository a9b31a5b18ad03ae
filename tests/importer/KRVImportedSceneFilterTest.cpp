// A real model in the library: the imported scene of CTC-02 built the way krvhost builds it,
// and the library's filter evaluation run over its annotations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVBaseUnknown.h"
#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"
#include "KRVStepImporter.h"
#include "KRVTPSFilter.h"

namespace {

using Strings = std::vector<std::string>;

class ImportedSceneFilter : public testing::Test {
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

  // The set's annotations as the filter sees them, and the names of those it keeps.
  Strings Kept(KRVTPSFilterChoice choice, const char* detail) {
    const std::string set = _Model._Product + "/" + _Model._Product + "/Set.1/";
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

TEST_F(ImportedSceneFilter, ByTypeKeepsTheFlatnessOnly) {
  // "By type" is the supertype: the one form tolerance of the part is its flatness.
  EXPECT_EQ(Kept(ChoiceSType, "Form"), Strings{"Flatness.1"});
  EXPECT_EQ(Kept(ChoiceType, "Flatness"), Strings{"Flatness.1"});
  EXPECT_EQ(Kept(ChoiceType, "Perpendicularity").size(), 3u);
  EXPECT_EQ(Kept(ChoiceSType, "Datum target").size(), 9u);
}

}  // namespace
