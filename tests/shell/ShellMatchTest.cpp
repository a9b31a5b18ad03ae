/*
 * Compares small expected JSON texts with one fixed report through KRVHostMatch and checks the
 * verdict and the place of the first mismatch. Each row of the table carries the expected text,
 * whether it matches and that place; the parameterized test parses the row, runs the comparison
 * and reads the mismatch list the call fills. Expected objects may be partial, plain arrays must
 * agree in order and length, and the $includes, $excludes and $length forms replace that strict
 * array rule.
 */
#include <gtest/gtest.h>

#include "KRVHostReport.h"

namespace {

using json = nlohmann::json;

struct MatchCase {
  const char* _Name;
  const char* _Expected;
  bool _Matches;
  const char* _Where;  // of the first mismatch
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c._Name;
}

// The report part the cases compare with.
const json& Actual() {
  // Parsed on the first call and then shared by the cases as a const reference. The zoom is the
  // double that 0.1 + 0.2 yields, one step away from 0.3, so NumberWithinRounding fails if numbers
  // are compared exactly.
  static const json actual = json::parse(R"({
    "objects": {"Root/Part1/Set.1": {"kind": "KRVTPSSet", "displayEnabled": true},
                "Root/Part1/Set.1/Flatness.1": {"kind": "KRVTPSFlatness", "shown": false}},
    "cso": ["Root/Part1/Set.2", "Root/Part1/Set.1"],
    "clock": 800,
    "window": {"camera": {"zoom": 0.30000000000000004}},
    "journal": [{"operation": "SetDisplayEnabled", "object": "Set.2", "arguments": "true"},
                {"operation": "Refresh", "object": "Set.2", "arguments": ""},
                {"operation": "SetDisplayEnabled", "object": "Set.1", "arguments": "true"}]})");
  return actual;
}

class ReportMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ReportMatch, ComparesOnlyTheNamedParts) {
  const MatchCase& c = GetParam();
  std::vector<KRVHostMismatch> mismatches;
  EXPECT_EQ(KRVHostMatch(json::parse(c._Expected), Actual(), "", mismatches), c._Matches);
  EXPECT_EQ(mismatches.empty(), c._Matches);
  // Guards the index below: a row that should mismatch but does not has already failed above, and
  // its list may be empty.
  if (!c._Matches && !mismatches.empty()) {
    EXPECT_EQ(mismatches[0]._Where, c._Where);
  }
}

// A wrong length is reported at the array, a wrong element at its index: ArrayShorter stops at
// cso, ArrayOtherOrder at cso[0]. ExcludesFound names journal[1], the Refresh entry that was
// found.
const MatchCase kMatchCases[] = {
    {"PartialObject", R"({"objects": {"Root/Part1/Set.1": {"displayEnabled": true}}})", true, ""},
    {"WrongValue", R"({"objects": {"Root/Part1/Set.1/Flatness.1": {"shown": true}}})", false,
     R"(objects["Root/Part1/Set.1/Flatness.1"].shown)"},
    {"MissingObject", R"({"objects": {"Root/Part1/Set.9": {"shown": true}}})", false,
     R"(objects["Root/Part1/Set.9"])"},
    {"ArrayInOrder", R"({"cso": ["Root/Part1/Set.2", "Root/Part1/Set.1"]})", true, ""},
    {"ArrayOtherOrder", R"({"cso": ["Root/Part1/Set.1", "Root/Part1/Set.2"]})", false, "cso[0]"},
    {"ArrayShorter", R"({"cso": ["Root/Part1/Set.2"]})", false, "cso"},
    {"NumberWithinRounding", R"({"window": {"camera": {"zoom": 0.3}}, "clock": 800.0})", true, ""},
    {"IntegerAgainstString", R"({"clock": "800"})", false, "clock"},
    {"IncludesInOrder",
     R"({"journal": {"$includes": [{"object": "Set.2"}, {"operation": "SetDisplayEnabled",
                                                           "object": "Set.1"}]}})",
     true, ""},
    {"IncludesOutOfOrder",
     R"({"journal": {"$includes": [{"object": "Set.1"}, {"object": "Set.2"}]}})", false, "journal"},
    {"Excludes", R"({"journal": {"$excludes": [{"operation": "SetShow"}]}})", true, ""},
    {"ExcludesFound", R"({"journal": {"$excludes": [{"operation": "Refresh"}]}})", false,
     "journal[1]"},
    {"Length", R"({"journal": {"$length": 3}, "cso": {"$length": 2}})", true, ""},
    {"LengthWrong", R"({"cso": {"$length": 1}})", false, "cso"},
    {"LooseFormOnAScalar", R"({"clock": {"$length": 1}})", false, "clock"},
    {"NullIsAValue", R"({"window": null})", false, "window"},
};

INSTANTIATE_TEST_SUITE_P(Shell, ReportMatch, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param._Name); });

}  // namespace
