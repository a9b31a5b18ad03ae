// The second pass on small models: what the reader gave beside what the entities of the same
// file hold, and what the result takes from each.
#include <gtest/gtest.h>

#include <string>

#include "KRVSecondPass.h"

namespace {

using Kind = KRVImportedAnnotation::Kind;

KRVImportedAnnotation Tolerance(const std::string& name, double zone, long entity = 0) {
  KRVImportedAnnotation a;
  a._Kind = Kind::Tolerance;
  a._FileName = name;
  a._LateType = "KRVTPSFlatness";
  a._Value = zone;
  a._Entity = entity;
  return a;
}

KRVImportedAnnotation Dimension(const std::string& callout, double value, long entity = 0) {
  KRVImportedAnnotation a;
  a._Kind = Kind::Dimension;
  a._FileName = "diameter";
  a._CalloutName = callout;
  a._Size = true;
  a._Value = value;
  a._Entity = entity;
  return a;
}

std::size_t Recovered(const KRVImportedModel& model, const std::string& what) {
  std::size_t n = 0;
  for (const KRVRecovered& r : model._Recovered) n += r._What == what;
  return n;
}

TEST(SecondPass, TakesFromTheFileOnlyWhatTheReaderLost) {
  KRVImportedModel read, parsed;
  read._Annotations = {Tolerance("Flatness.1", 0.0), Tolerance("Flatness.2", 0.1),
                       Tolerance("Flatness.3", 0.0), Tolerance("Flatness.4", 0.2)};
  parsed._Annotations = {Tolerance("Flatness.1", 0.05, 11), Tolerance("Flatness.2", 0.1, 12),
                         Tolerance("Flatness.3", 0.0, 13), Tolerance("Flatness.4", 0.0, 14)};
  // The file's magnitudes of #13 and #14 cannot be read: the entity pass warned.
  parsed._Annotations[2]._ValueKnown = parsed._Annotations[3]._ValueKnown = false;
  parsed._Warnings = {"#13: the tolerance gives no readable zone value",
                      "#14: the tolerance gives no readable zone value"};

  const KRVImportedModel out = KRVSecondPass::Merge(read, parsed);
  ASSERT_EQ(out._Annotations.size(), 4u);
  EXPECT_DOUBLE_EQ(out._Annotations[0]._Value, 0.05);  // read as 0, recovered
  EXPECT_EQ(out._Annotations[0]._Entity, 11);
  EXPECT_DOUBLE_EQ(out._Annotations[1]._Value, 0.1);  // the reader's own
  EXPECT_FALSE(out._Annotations[2]._ValueKnown);      // neither gives one: none invented
  EXPECT_TRUE(out._Annotations[3]._ValueKnown);       // only the reader gives one
  EXPECT_DOUBLE_EQ(out._Annotations[3]._Value, 0.2);
  EXPECT_EQ(out._Warnings, std::vector<std::string>{parsed._Warnings[0]});
  EXPECT_EQ(Recovered(out, "tolerance zones the reader read as 0"), 1u);
  EXPECT_EQ(out._Recovered.size(), 1u);
}

TEST(SecondPass, LinksByCalloutBeforeOrder) {
  KRVImportedModel read, parsed;
  // The reader gives the two diameters in the other order, one in the file's unit, and leaves
  // out the third; its second dimension does not say whether it is a size.
  read._Annotations = {Dimension("Linear Size.2", 20.0), Dimension("Linear Size.1", 0.5)};
  read._Annotations[1]._KindKnown = false;
  read._Annotations[1]._Size = false;
  parsed._Annotations = {Dimension("Linear Size.1", 12.7, 31), Dimension("Linear Size.2", 20.0, 32),
                         Dimension("Linear Size.3", 8.0, 33)};

  const KRVImportedModel out = KRVSecondPass::Merge(read, parsed);
  ASSERT_EQ(out._Annotations.size(), 3u);
  EXPECT_EQ(out._Annotations[0]._Entity, 31);
  EXPECT_DOUBLE_EQ(out._Annotations[0]._Value, 12.7);
  EXPECT_TRUE(out._Annotations[0]._Size);
  EXPECT_EQ(out._Annotations[1]._Entity, 32);
  EXPECT_DOUBLE_EQ(out._Annotations[1]._Value, 20.0);
  EXPECT_EQ(out._Annotations[2]._Entity, 33);
  EXPECT_EQ(Recovered(out, "dimension values the reader left in their measure's unit"), 1u);
  EXPECT_EQ(Recovered(out, "dimension kinds the reader does not tell"), 1u);
  EXPECT_EQ(Recovered(out, "annotations the reader dropped"), 1u);
}

TEST(SecondPass, TakesTheEyeAndTheDroppedSavedViewsFromTheFile) {
  KRVImportedModel read, parsed;
  read._Annotations = {Tolerance("Flatness.1", 0.1)};
  KRVImportedAnnotation stray = Tolerance("Flatness.9", 0.1);  // no instance of the file
  KRVImportedAnnotation datumReference;                        // a datum only referred to
  datumReference._Kind = Kind::Datum;
  datumReference._Letter = "G";
  read._Annotations.push_back(stray);
  read._Annotations.push_back(datumReference);
  parsed._Annotations = {Tolerance("Flatness.1", 0.1, 11)};

  KRVImportedCamera readerCamera;
  readerCamera._Eye = {0, 0, 0};  // the projection point
  readerCamera._Sight = {0, 0, -1};
  KRVImportedCamera fileCamera = readerCamera;
  fileCamera._Eye = {10, 20, 30};
  read._Captures = {{"MBD_A", 0, readerCamera, false, {0, 1, 2}, {}},
                    {"MBD_X", 0, readerCamera, false, {0}, {}}};
  parsed._Captures = {{"MBD_A", 21, fileCamera, false, {0}, {}},
                      {"MBD_B", 22, fileCamera, true, {0}, {}}};

  const KRVImportedModel out = KRVSecondPass::Merge(read, parsed);
  ASSERT_EQ(out._Annotations.size(), 2u);  // the datum reference is not kept
  EXPECT_EQ(out._Annotations[1]._FileName, "Flatness.9");
  ASSERT_EQ(out._Captures.size(), 3u);
  EXPECT_EQ(out._Captures[0]._Entity, 21);
  EXPECT_EQ(out._Captures[0]._Camera->_Eye, fileCamera._Eye);
  EXPECT_EQ(out._Captures[0]._Elements, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(out._Captures[1]._Name, "MBD_B");  // dropped by the reader, from the file
  EXPECT_TRUE(out._Captures[1]._Clipping);
  EXPECT_EQ(out._Captures[2]._Name, "MBD_X");  // no camera of the file: none made up
  EXPECT_FALSE(out._Captures[2]._Camera);
  EXPECT_EQ(Recovered(out, "saved views the reader dropped"), 1u);
  EXPECT_EQ(Recovered(out, "camera eyes the reader took from the projection point"), 1u);
  ASSERT_EQ(out._Warnings.size(), 2u);
  EXPECT_NE(out._Warnings[0].find("\"Flatness.9\" that no instance of the file matches"),
            std::string::npos);
  EXPECT_NE(out._Warnings[1].find("\"MBD_X\" that no camera of the file matches"),
            std::string::npos);
}

}  // namespace
