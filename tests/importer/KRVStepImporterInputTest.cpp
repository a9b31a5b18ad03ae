// Files the importer must refuse with one clear line, and a small file showing what it does
// with values the file writes unusually or not at all.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "KRVHostSceneReader.h"
#include "KRVStepImporter.h"

namespace {

const std::string kHeader =
    "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
    "FILE_NAME('part','',(''),(''),'','','');\n"
    "FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF'));\nENDSEC;\nDATA;\n";
const std::string kEnd = "ENDSEC;\nEND-ISO-10303-21;\n";

// A part in inches with one face. Its flatness gives its zone in a complex measure instance in
// millimetres; its position gives none; its size has a nominal and no tolerance, its location
// no value at all; one callout presents the flatness.
const std::string kPart =
    kHeader +
    "#1=PRODUCT('bracket','Bracket','',(#2));\n"
    "#2=PRODUCT_CONTEXT('',#3,'mechanical');\n"
    "#3=APPLICATION_CONTEXT('managed model based 3d engineering');\n"
    "#10=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
    "#11=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#10);\n"
    "#12=(CONVERSION_BASED_UNIT('INCH',#11)LENGTH_UNIT()NAMED_UNIT(#13));\n"
    "#13=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
    "#14=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#12))\n"
    "  REPRESENTATION_CONTEXT('',''));\n"
    "#20=ADVANCED_FACE('',(),#21,.T.);\n"
    "#21=PLANE('',#22);\n"
    "#22=AXIS2_PLACEMENT_3D('',#23,$,$);\n"
    "#23=CARTESIAN_POINT('',(0.,0.,0.));\n"
    "#24=CLOSED_SHELL('',(#20));\n"
    "#25=MANIFOLD_SOLID_BREP('',#24);\n"
    "#26=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#25),#14);\n"
    "#30=SHAPE_ASPECT('top','',#31,.T.);\n"
    "#31=PRODUCT_DEFINITION_SHAPE('','',$);\n"
    "#32=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#30,#26,#20);\n"
    "#40=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()\n"
    "  MEASURE_WITH_UNIT(LENGTH_MEASURE(0.254),#10)REPRESENTATION_ITEM('magnitude'));\n"
    "#41=FLATNESS_TOLERANCE('Flatness.1','',#40,#30);\n"
    "#42=(GEOMETRIC_TOLERANCE('Position.1','',$,#30)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE(())\n"
    "  POSITION_TOLERANCE());\n"
    "#50=DIMENSIONAL_SIZE(#30,'thickness');\n"
    "#51=MEASURE_REPRESENTATION_ITEM('nominal value',LENGTH_MEASURE(0.5),#12);\n"
    "#52=SHAPE_DIMENSION_REPRESENTATION('',(#51),#14);\n"
    "#53=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#50,#52);\n"
    "#54=DIMENSIONAL_LOCATION('linear distance','',#30,#30);\n"
    "#60=DRAUGHTING_CALLOUT('Flatness.1',(#61));\n"
    "#61=ANNOTATION_OCCURRENCE('',(),#23);\n"
    "#62=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#41,#63,#60);\n"
    "#63=DRAUGHTING_MODEL('',(#60),#14);\n" +
    kEnd;

TEST(StepImporter, KeepsWhatTheFileSaysAndNamesWhatItDoesNot) {
  KRVImportedModel model;
  std::string message;
  ASSERT_EQ(KRVStepImporter::ImportText(kPart, "part.stp", model, message), S_OK) << message;
  EXPECT_EQ(model._Product, "Bracket");
  EXPECT_EQ(model._LengthUnit, "in");
  ASSERT_EQ(model._Annotations.size(), 4u);

  const KRVImportedAnnotation& flatness = model._Annotations[0];
  EXPECT_DOUBLE_EQ(flatness._Value, 0.01);  // 0.254 mm in inches
  EXPECT_EQ(flatness._Faces, std::vector<int>{1});
  const KRVImportedAnnotation& position = model._Annotations[1];
  EXPECT_FALSE(position._ValueKnown);
  const KRVImportedAnnotation& size = model._Annotations[2];
  EXPECT_DOUBLE_EQ(size._Value, 0.5);
  EXPECT_EQ(size._Name, "thickness");
  EXPECT_FALSE(model._Annotations[3]._ValueKnown);

  // The reader finds no product shape here to transfer, and says so; then one warning for
  // each value the file does not give, naming its instance.
  ASSERT_EQ(model._Warnings.size(), 3u);
  EXPECT_NE(model._Warnings[0].find("the STEP reader transferred nothing"), std::string::npos);
  EXPECT_EQ(model._Warnings[1].rfind("#42: ", 0), 0u) << model._Warnings[1];
  EXPECT_EQ(model._Warnings[2].rfind("#54: ", 0), 0u) << model._Warnings[2];

  // In the scene the position is an annotation without an invented zone, and the location a
  // dimension without a nominal.
  const std::string scene = KRVStepImporter::Scene(model);
  KRVHostScene read;
  KRVHostError error;
  ASSERT_TRUE(KRVHostSceneReader::ReadScene(scene, "part.stp", read, error)) << error.Format();
  EXPECT_NE(scene.find("\"zone\": 0.01"), std::string::npos);
  EXPECT_EQ(scene.find("\"zone\": 0.0,"), std::string::npos);
  EXPECT_NE(scene.find("\"geometry\": [\n                      \"Face.1\""), std::string::npos);
}

struct BadCase {
  const char* _Label;
  std::string _Text;
  const char* _Message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c._Label;
}

std::string RandomBytes() {
  std::mt19937 random(19);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::vector<BadCase> BadCases() {
  std::vector<BadCase> cases = {
      {"empty", "", "the file is empty"},
      {"random bytes", RandomBytes(), "this is not a STEP file"},
      {"a scene", "{\"model\": []}", "this is not a STEP file"},
      {"no annotations", kHeader + "#1=PRODUCT('p','p','',());\n" + kEnd,
       "it holds no annotations"},
      {"no end marker", kHeader + "#1=PRODUCT('p','p','',());\nENDSEC;\n", "(it is truncated)"},
      {"an unclosed record", kHeader + "#1=PRODUCT('p','p','',(;\n" + kEnd, "line 8: "},
      {"an instance twice",
       kHeader + "#1=PRODUCT('p','p','',());\n#1=PRODUCT('q','q','',());\n" + kEnd,
       "line 9: the instance #1 is defined twice"},
  };
  // The small part cut at several points: in the header, in a string, in a complex instance,
  // between instances and in the end marker.
  for (std::size_t at : {std::size_t{40}, kHeader.size() + 20, kPart.find("MEASURE_WITH_UNIT("),
                         kPart.find("#50="), kPart.size() - 6})
    cases.push_back({"cut", kPart.substr(0, at), "(it is truncated)"});
  return cases;
}

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithOneClearLine) {
  const BadCase& c = GetParam();
  KRVImportedModel model;
  std::string message;
  EXPECT_EQ(KRVStepImporter::ImportText(c._Text, "bad.stp", model, message), E_FAIL);
  EXPECT_EQ(message.rfind("bad.stp: ", 0), 0u) << message;
  EXPECT_NE(message.find(c._Message), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Files, BadInput, testing::ValuesIn(BadCases()));

TEST(BadInput, ThePartCutAnywhereIsRefused) {
  for (std::size_t at = 1; at < kPart.size(); at += 37) {
    KRVImportedModel model;
    std::string message;
    EXPECT_EQ(KRVStepImporter::ImportText(kPart.substr(0, at), "cut.stp", model, message), E_FAIL)
        << at;
  }
}

TEST(BadInput, AFileThatCannotBeOpened) {
  KRVImportedModel model;
  std::string message;
  EXPECT_EQ(KRVStepImporter::ImportFile(KRV_IMPORTER_BAD_DIR, model, message), E_FAIL);
  EXPECT_NE(message.find("cannot open the file"), std::string::npos) << message;
  EXPECT_EQ(
      KRVStepImporter::ImportFile(std::string(KRV_IMPORTER_BAD_DIR) + "/none.stp", model, message),
      E_FAIL);
}

}  // namespace
