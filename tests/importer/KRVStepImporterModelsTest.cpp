// The five public AP242 test models: what is imported against the counts each file states
// about itself, and the values, faces and cameras read on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "KRVHostSceneReader.h"
#include "KRVSelfCheck.h"
#include "KRVStepImporter.h"

namespace {

using Kind = KRVImportedAnnotation::Kind;

std::string ModelPath(const std::string& file) {
  return std::string(KRV_AP242_DIR) + "/" + file;
}

// Each model is imported once for all the tests.
const KRVImportedModel& Imported(const std::string& file) {
  static std::vector<std::pair<std::string, KRVImportedModel>> cache;
  for (const auto& [name, model] : cache)
    if (name == file) return model;
  KRVImportedModel model;
  std::string message;
  EXPECT_EQ(KRVStepImporter::ImportFile(ModelPath(file), model, message), S_OK) << message;
  cache.emplace_back(file, std::move(model));
  return cache.back().second;
}

struct CaptureCount {
  const char* _Name;
  std::size_t _Presentations;  // the callouts the saved view shows
  std::size_t _Elements;       // the annotations they stand for
};

// What the second pass takes from the file because the reader lost it, by kind.
using Recovered = std::map<std::string, std::size_t>;
const std::string kZones = "tolerance zones the reader read as 0";
const std::string kKinds = "dimension kinds the reader does not tell";
const std::string kUnits = "dimension values the reader left in their measure's unit";
const std::string kDropped = "annotations the reader dropped";
const std::string kTexts = "texts the reader does not give";
const std::string kEyes = "camera eyes the reader took from the projection point";
const std::string kViews = "saved views the reader dropped";

struct ModelCase {
  const char* _File;
  std::size_t _Sizes, _Locations, _Tolerances, _Datums, _Targets, _Texts, _Planes;
  std::vector<CaptureCount> _Captures;
  const char* _LengthUnit;
  Recovered _Recovered;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
  *os << c._File;
}

// Sizes, locations, tolerances, datums, targets and the presentations of each saved view are
// the counts the files state; texts and annotation planes are counted in the files by hand.
// clang-format off
const ModelCase kModels[] = {
    {"nist_ctc_01_asme1_ap242-e1.stp", 9, 3, 6, 3, 0, 2, 23, {{"MBD_0", 23, 23}}, "mm",
     {{kZones, 6}, {kKinds, 4}, {kTexts, 2}, {kEyes, 1}}},
    {"nist_ctc_02_asme1_ap242-e2.stp", 7, 0, 22, 6, 9, 2, 46,
     {{"MBD_A", 14, 14}, {"MBD_B", 15, 15}, {"MBD_C", 24, 24}}, "mm",
     {{kZones, 22}, {kTexts, 2}, {kEyes, 3}}},
    {"nist_ctc_04_asme1_ap242-e1.stp", 7, 3, 7, 8, 0, 4, 27, {{"MBD_0", 27, 29}}, "mm",
     {{kDropped, 2}, {kViews, 1}}},
    {"nist_ftc_06_asme1_ap242-e1.stp", 14, 10, 27, 6, 6, 5, 9,
     {{"MBD_A", 29, 29}, {"MBD_B", 13, 15}, {"MBD_C", 22, 24}}, "mm",
     {{kUnits, 20}, {kDropped, 6}, {kTexts, 4}, {kEyes, 3}}},
    {"nist_ftc_07_asme1_ap242-e2.stp", 12, 5, 25, 5, 0, 4, 43,
     {{"MBD_A", 15, 15}, {"MBD_B", 12, 17}, {"MBD_C", 5, 7}, {"MBD_D", 3, 4}, {"DEFAULT", 8, 8}},
     "in", {{kUnits, 1}, {kDropped, 1}, {kViews, 5}}},
};
// clang-format on

class ImportedModel : public testing::TestWithParam<ModelCase> {};

TEST_P(ImportedModel, HoldsWhatTheFileStatesAndReadsBackAsAScene) {
  const ModelCase& c = GetParam();
  const KRVImportedModel& model = Imported(c._File);
  auto count = [&](Kind kind, int size = -1) {
    return static_cast<std::size_t>(std::count_if(
        model._Annotations.begin(), model._Annotations.end(), [&](const KRVImportedAnnotation& a) {
          return a._Kind == kind && (size < 0 || a._Size == (size == 1));
        }));
  };
  EXPECT_EQ(count(Kind::Dimension, 1), c._Sizes);
  EXPECT_EQ(count(Kind::Dimension, 0), c._Locations);
  EXPECT_EQ(count(Kind::Tolerance), c._Tolerances);
  EXPECT_EQ(count(Kind::Datum), c._Datums);
  EXPECT_EQ(count(Kind::DatumTarget), c._Targets);
  EXPECT_EQ(count(Kind::Text), c._Texts);
  EXPECT_EQ(model._Views.size(), c._Planes);
  EXPECT_EQ(model._LengthUnit, c._LengthUnit);
  ASSERT_EQ(model._Captures.size(), c._Captures.size());
  for (std::size_t i = 0; i < c._Captures.size(); ++i) {
    EXPECT_EQ(model._Captures[i]._Name, c._Captures[i]._Name);
    EXPECT_EQ(model._Captures[i]._Presented._Total, c._Captures[i]._Presentations)
        << c._Captures[i]._Name;
    EXPECT_EQ(model._Captures[i]._Elements.size(), c._Captures[i]._Elements)
        << c._Captures[i]._Name;
    EXPECT_TRUE(model._Captures[i]._Camera) << c._Captures[i]._Name;
  }

  // The reader gives the rest: what the second pass mends is exactly what it is known to lose.
  Recovered recovered;
  for (const KRVRecovered& r : model._Recovered) ++recovered[r._What];
  EXPECT_EQ(recovered, c._Recovered);

  // Every stated count is matched, or its difference explained.
  const auto rows = KRVSelfCheck::Rows(model);
  EXPECT_FALSE(rows.empty());
  for (const KRVSelfCheck::Row& row : rows)
    if (row._Imported && *row._Imported != row._Expected) {
      EXPECT_FALSE(row._Why.empty()) << row._Scope << " " << row._Count;
    }
  EXPECT_TRUE(KRVSelfCheck::Holds(rows));

  // The shell reads the scene: names unique, every reference resolves, every value valid.
  KRVHostScene scene;
  KRVHostError error;
  EXPECT_TRUE(KRVHostSceneReader::ReadScene(KRVStepImporter::Scene(model), c._File, scene, error))
      << error.Format();
}

INSTANTIATE_TEST_SUITE_P(Models, ImportedModel, testing::ValuesIn(kModels));

const KRVImportedAnnotation* ByEntity(const KRVImportedModel& model, long entity) {
  for (const KRVImportedAnnotation& a : model._Annotations)
    if (a._Entity == entity) return &a;
  return nullptr;
}

// Values the files write in ways that are easy to lose: a zone in a complex measure instance,
// nominals and limits in inches, an angle, a range given as limits, datum letters.
struct ValueCase {
  const char* _Label;
  const char* _File;
  long _Entity;
  double _Value, _Lower, _Upper;
  const char* _Name;
  std::vector<int> _Faces;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c._Label;
}

const ValueCase kValues[] = {
    {"zone of a complex measure",
     "nist_ctc_02_asme1_ap242-e2.stp",
     54,
     0.05,
     0,
     0,
     "Flatness.1",
     {2}},
    {"nominal and limits in inches",
     "nist_ftc_07_asme1_ap242-e2.stp",
     15158,
     0.25,
     -0.001,
     0.003,
     nullptr,
     {}},
    {"angle in degrees",
     "nist_ctc_01_asme1_ap242-e1.stp",
     33,
     60.0,
     -0.5,
     0.5,
     "Angular Size.1",
     {}},
    {"datum by its letter", "nist_ctc_02_asme1_ap242-e2.stp", 75, 0, 0, 0, "E", {}},
    {"datum target by letter and number", "nist_ctc_02_asme1_ap242-e2.stp", 102, 0, 0, 0, "A1", {}},
};

class ImportedValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ImportedValue, IsReadFromTheFile) {
  const ValueCase& c = GetParam();
  const KRVImportedAnnotation* a = ByEntity(Imported(c._File), c._Entity);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->_ValueKnown);
  EXPECT_DOUBLE_EQ(a->_Value, c._Value);
  EXPECT_DOUBLE_EQ(a->_Lower, c._Lower);
  EXPECT_DOUBLE_EQ(a->_Upper, c._Upper);
  if (c._Name) {
    EXPECT_EQ(a->_Name, c._Name);
  }
  if (!c._Faces.empty()) {
    EXPECT_EQ(a->_Faces, c._Faces);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ImportedValue, testing::ValuesIn(kValues));

TEST(ImportedCamera, IsTheViewReferenceSystemNotTheProjectionPoint) {
  // MBD_A of CTC-02: its view reference system stands at (1337.18, -531.54, -883.00) and looks
  // along its z axis; the projection point of its view volume is the origin.
  const KRVImportedCapture& capture = Imported("nist_ctc_02_asme1_ap242-e2.stp")._Captures[0];
  ASSERT_TRUE(capture._Camera);
  const KRVImportedCamera& camera = *capture._Camera;
  EXPECT_DOUBLE_EQ(camera._Eye[0], 1337.17517089844);
  EXPECT_DOUBLE_EQ(camera._Eye[2], -883.000915527344);
  EXPECT_NEAR(camera._Sight[0], -0.654409268984157, 1e-12);
  EXPECT_NEAR(camera._Sight[1], 0.618304471791372, 1e-12);
  // The up direction is the y axis: square to the sight.
  const auto& s = camera._Sight;
  const auto& u = camera._Up;
  EXPECT_NEAR(s[0] * u[0] + s[1] * u[1] + s[2] * u[2], 0.0, 1e-9);
  EXPECT_FALSE(camera._Perspective);
  EXPECT_GT(camera._Zoom, 0.0);
}

TEST(ImportedModel, CutAtAnyPointIsTruncated) {
  std::string text;
  {
    std::ifstream in(ModelPath("nist_ctc_02_asme1_ap242-e2.stp"), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
  }
  for (std::size_t at : {std::size_t{300}, text.size() / 3, text.size() / 2, text.size() - 4}) {
    KRVImportedModel model;
    std::string message;
    EXPECT_EQ(KRVStepImporter::ImportText(text.substr(0, at), "cut.stp", model, message), E_FAIL);
    EXPECT_NE(message.find("(it is truncated)"), std::string::npos) << at << ": " << message;
  }
}

// A real model whose references are bent towards an entity of another kind: the text is still
// STEP, but the reader is handed what it does not check. Each is imported or refused with one
// line, never the end of the process; bending every 7th reference makes the reader itself
// crash, and that is a status too.
TEST(ImportedModel, BentReferencesAreAStatusNeverACrash) {
  std::string text;
  {
    std::ifstream in(ModelPath("nist_ctc_01_asme1_ap242-e1.stp"), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
  }
  const std::size_t data = text.find("DATA;");
  ASSERT_NE(data, std::string::npos);
  for (int every : {7, 31, 101}) {
    // Every `every`-th reference inside a record (not an instance's own number) becomes #16.
    std::string bent = text.substr(0, data);
    int seen = 0;
    for (std::size_t i = data; i < text.size(); ++i) {
      const bool reference = text[i] == '#' && i > 0 && text[i - 1] != '\n';
      if (!reference || ++seen % every != 0) {
        bent += text[i];
        continue;
      }
      bent += "#16";
      while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
    }
    KRVImportedModel model;
    std::string message;
    const HRESULT hr = KRVStepImporter::ImportText(bent, "bent.stp", model, message);
    EXPECT_TRUE(hr == S_OK || (hr == E_FAIL && message.rfind("bent.stp: ", 0) == 0 &&
                               message.find('\n') == std::string::npos))
        << every << ": " << message;
    if (every == 7) {
      EXPECT_EQ(hr, E_FAIL);
      EXPECT_NE(message.find("the STEP reader crashed on it"), std::string::npos) << message;
    }
  }
}

}  // namespace
