/*
 * Feeds JSON text and file paths to the static readers of KRVHostSceneReader and checks both
 * outcomes: the error that a refusal fills in, and the scene or script that an accepted text
 * produces. Faulty scenes are rows of one table, run through a single parameterised test, so
 * covering a new fault means adding a row. The tests that follow it build their own input, for
 * nesting depth, a full valid scene, standalone scripts and reading from disk. No state is shared
 * between tests: each makes its own output and error objects and hands them to the reader by
 * reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "KRVHostSceneReader.h"

namespace {

// One faulty text and the error it must give. Rows use designated initialisers, which C++ requires
// in declaration order, so moving a field here means reordering the rows too. A row may leave out
// the two members with a default of 0, but must set every pointer, because the test turns each
// into a string.
struct ReadCase {
  const char* _Name;
  const char* _Text;
  // A JSON pointer with array indexes from zero: "/model/0/kind" is the key "kind" of the first
  // model entry, and "" is the whole document.
  const char* _Pointer;  // where the error is
  int _Line = 0;         // 0: not checked
  // Matched as a substring of the message, so a row pins the telling words and leaves the rest of
  // the wording free. It has no default: a row without it would pass a null pointer to find().
  const char* _Fragment;
  // Counted from 1, as the UnknownTopKey row shows: two spaces stand before the quote of "colour",
  // which gives column 3.
  int _Column = 0;  // of the value in question (of the key for a key's fault); 0: not checked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c._Name;
}

class SceneReadErrors : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SceneReadErrors, NameTheFileThePlaceAndTheExpectation) {
  const ReadCase& c = GetParam();
  KRVHostScene scene;
  KRVHostError error;
  // An assertion rather than an expectation: if the text were accepted, there would be no error to
  // compare and the checks below would only add noise.
  ASSERT_FALSE(KRVHostSceneReader::ReadScene(c._Text, "bad.json", scene, error));
  EXPECT_EQ(error._File, "bad.json");
  EXPECT_EQ(error._Pointer, c._Pointer);
  // The place is compared only where a row gives one, since 0 stands for a row that leaves it
  // open.
  if (c._Line) {
    EXPECT_EQ(error._Line, c._Line);
  }
  if (c._Column) {
    EXPECT_EQ(error._Column, c._Column) << error.Format();
  }
  EXPECT_NE(error._Message.find(c._Fragment), std::string::npos) << error.Format();
  // Holds for every row, but bites where the input itself has line breaks: the kind in
  // ControlCharactersInANameStayOnOneLine decodes to text with a newline, tab, return and zero
  // character, which the message must escape again when quoting it.
  EXPECT_EQ(error.Format().find('\n'), std::string::npos) << "an error is one line";
}

// Each name becomes part of a test name, so it must be unique and made of letters and digits.
// Columns are counted in the JSON after C++ escapes are resolved: in MemberValueOfTheWrongType the
// colon after "workbench" is character 23 and three spaces follow, so the 7 stands at 27. A
// missing key is reported at the object that lacks it, as "/model/0" in MissingName, while an
// unknown or duplicate key is reported at the key itself.
const ReadCase kReadCases[] = {
    {._Name = "Truncated",
     ._Text = "{\n  \"model\": [\n    { \"name\": \"Root\",",
     ._Pointer = "/model/0",
     ._Line = 3,
     ._Fragment = "unexpected end of input"},
    {._Name = "Empty", ._Text = "", ._Pointer = "", ._Line = 1, ._Fragment = "unexpected end"},
    {._Name = "TrailingGarbage",
     ._Text = "{}\n}",
     ._Pointer = "",
     ._Line = 2,
     ._Fragment = "expected end of input"},
    {._Name = "NotAnObject",
     ._Text = "[1]",
     ._Pointer = "",
     ._Line = 1,
     ._Fragment = "expected an object, found an array"},
    {._Name = "DuplicateKey",
     ._Text = "{\"frame\": {\"workbench\": \"A\",\n \"workbench\": \"B\"}}",
     ._Pointer = "/frame/workbench",
     ._Line = 2,
     ._Fragment = "duplicate key"},
    {._Name = "UnknownTopKey",
     ._Text = "{\n\"description\": \"x\",\n  \"colour\": 3}",
     ._Pointer = "/colour",
     ._Line = 3,
     ._Fragment = "unknown key \"colour\" (expected one of:",
     ._Column = 3},
    {._Name = "MemberValueOfTheWrongType",
     ._Text = "{\"frame\": {\"workbench\":   7}}",
     ._Pointer = "/frame/workbench",
     ._Line = 1,
     ._Fragment = "expected a string, found an integer (7)",
     ._Column = 27},
    {._Name = "ArrayElementOfTheWrongType",
     ._Text = "{\"editors\": [{\"name\": \"E\", \"window\": {\"pointer\": [12, 3.5]}}]}",
     ._Pointer = "/editors/0/window/pointer/1",
     ._Line = 1,
     ._Fragment = "found a number (3.5)",
     ._Column = 55},
    {._Name = "NoteThatIsNotAString",
     ._Text = "{\"script\": [{\"report\": \"a\", \"note\": [1]}]}",
     ._Pointer = "/script/0/note",
     ._Line = 1,
     ._Fragment = "expected a string, found an array",
     ._Column = 37},
    {._Name = "ControlCharactersInANameStayOnOneLine",
     ._Text = "{\"model\": [{\"name\": \"R\", \"kind\": \"a\\nb\\t\\r\\u0000c\"}]}",
     ._Pointer = "/model/0/kind",
     ._Line = 1,
     ._Fragment = "unknown kind \"a\\nb\\t\\r\\u0000c\""},
    {._Name = "WrongType",
     ._Text = R"({"model": [{"name": "Root", "kind": "product", "children": [
        {"name": "Part1", "kind": "part", "children": [
          {"name": "Set.1", "kind": "set", "displayEnabled": "yes"}]}]}]})",
     ._Pointer = "/model/0/children/0/children/0/displayEnabled",
     ._Line = 3,
     ._Fragment = "expected true or false, found a string (\"yes\")"},
    {._Name = "UnknownKind",
     ._Text = R"({"model": [{"name": "Root", "kind": "assembly"}]})",
     ._Pointer = "/model/0/kind",
     ._Line = 1,
     ._Fragment = "unknown kind \"assembly\""},
    {._Name = "MissingName",
     ._Text = R"({"model": [{"kind": "product"}]})",
     ._Pointer = "/model/0",
     ._Fragment = "missing key \"name\""},
    {._Name = "SlashInName",
     ._Text = R"({"model": [{"name": "Root/1", "kind": "product"}]})",
     ._Pointer = "/model/0/name",
     ._Fragment = "cannot hold \"/\""},
    {._Name = "SetAtTheTop",
     ._Text = R"({"model": [{"name": "Set.1", "kind": "set"}]})",
     ._Pointer = "/model/0/kind",
     ._Fragment = "a set cannot stand at the top"},
    {._Name = "AnnotationOutsideASet",
     ._Text = R"({"model": [{"name": "R", "kind": "product", "children": [
        {"name": "T", "kind": "annotation"}]}]})",
     ._Pointer = "/model/0/children/0/kind",
     ._Fragment = "it belongs in a set"},
    {._Name = "KeyOfAnotherKind",
     ._Text = R"({"model": [{"name": "R", "kind": "product", "zone": 0.1}]})",
     ._Pointer = "/model/0/zone",
     ._Fragment = "unknown key \"zone\""},
    {._Name = "DimensionLimitsNeedTwo",
     ._Text = R"({"model": [{"name": "R", "kind": "product", "children": [{"name": "S",
        "kind": "set", "children": [{"name": "D", "kind": "dimension", "limits": [1]}]}]}]})",
     ._Pointer = "/model/0/children/0/children/0/limits",
     ._Fragment = "expected two numbers [lower, upper], found 1 values"},
    {._Name = "UnknownStep",
     ._Text = R"({"script": [{"report": "a"}, {"doubleClick": "Root"}]})",
     ._Pointer = "/script/1/doubleClick",
     ._Line = 1,
     ._Fragment = "unknown step \"doubleClick\" (expected one of: select,"},
    {._Name = "TwoActionsInAStep",
     ._Text = R"({"script": [{"select": "A", "pick": "B"}]})",
     ._Pointer = "/script/0/pick",
     ._Fragment = "a step does one thing; this one has both \"select\" and \"pick\""},
    {._Name = "UnknownKeyOfAStep",
     ._Text = R"({"script": [{"start": "Cmd", "arg": true}]})",
     ._Pointer = "/script/0/arg",
     ._Fragment = "unknown key \"arg\" (expected one of: note, start, argument)"},
    {._Name = "AdvanceOutOfRange",
     ._Text = R"({"script": [{"advance": -5}]})",
     ._Pointer = "/script/0/advance",
     ._Fragment = "expected an integer from 0 to 86400000, found -5"},
    {._Name = "AdvanceNotAnInteger",
     ._Text = R"({"script": [{"advance": 0.5}]})",
     ._Pointer = "/script/0/advance",
     ._Fragment = "expected an integer from 0 to 86400000, found a number (0.5)"},
    {._Name = "ExpectNothing",
     ._Text = R"({"script": [{"expect": {}}]})",
     ._Pointer = "/script/0/expect",
     ._Fragment = "at least one part"},
    {._Name = "PressWithoutDialog",
     ._Text = R"({"script": [{"press": "OK"}]})",
     ._Pointer = "/script/0",
     ._Fragment = "missing key \"dialog\""},
    {._Name = "SettingOfAnArray",
     ._Text = R"({"settings": {"Repo": {"Attr": [1]}}})",
     ._Pointer = "/settings/Repo/Attr",
     ._Fragment = "expected an integer, a number, true or false, or a string, found an array"},
    {._Name = "EnvironmentNotAString",
     ._Text = R"({"environment": {"KRV_NLU_LA": 1}})",
     ._Pointer = "/environment/KRV_NLU_LA",
     ._Fragment = "expected a string, found an integer (1)"},
    {._Name = "MaxSelectionBelowItsLowerBound",
     ._Text = R"({"host": {"maxSelection": 0}})",
     ._Pointer = "/host/maxSelection",
     ._Fragment = "expected an integer from 1 to 1000000, found 0"},
    {._Name = "BarClickAtPositionZero",
     ._Text = R"({"script": [{"barClick": 0}]})",
     ._Pointer = "/script/0/barClick",
     ._Fragment = "expected an integer from 1 to 2147483647, found 0"},
    {._Name = "ErrorEventWithAnUnknownKey",
     ._Text = R"({"script": [{"errorEvent": {"code": 28, "text": "x"}}]})",
     ._Pointer = "/script/0/errorEvent/text",
     ._Fragment = "unknown key \"text\""},
    {._Name = "LightOfAnUnknownType",
     ._Text = R"({"model": [{"name": "R", "kind": "product", "children": [
        {"name": "L", "kind": "light", "lateType": "KRVTPSLightNote"}]}]})",
     ._Pointer = "/model/0/children/0/lateType",
     ._Fragment = "unknown light type \"KRVTPSLightNote\" (expected one of: KRVTPSLightTPS, "},
    {._Name = "BoundingSphereOfThreeNumbers",
     ._Text = R"({"model": [{"name": "R", "kind": "product", "children": [
        {"name": "L", "kind": "light", "boundingSphere": [1, 2, 3]}]}]})",
     ._Pointer = "/model/0/children/0/boundingSphere",
     ._Fragment = "expected four numbers [x, y, z, radius], found 3 values"},
    {._Name = "UnknownHostMode",
     ._Text = R"({"host": {"mode": "kiosk"}})",
     ._Pointer = "/host/mode",
     ._Fragment = "unknown host mode \"kiosk\""},
    {._Name = "ZeroDirection",
     ._Text = R"({"editors": [{"name": "E", "window": {"camera": {"up": [0, 0, 0]}}}]})",
     ._Pointer = "/editors/0/window/camera/up",
     ._Fragment = "a direction cannot be [0, 0, 0]"},
    {._Name = "EditorNameTaken",
     ._Text = R"({"editors": [{"name": "E"}, {"name": "E"}]})",
     ._Pointer = "/editors/1/name",
     ._Fragment = "is taken"},
    {._Name = "InvalidUtf8",
     ._Text = "{\"description\": \"\xff\"}",
     ._Pointer = "/description",
     ._Line = 1,
     ._Fragment = "invalid string"},
};

// The 100000 brackets open and close in balance, so the text is well-formed JSON and depth is what
// has to stop it. A reader that recursed without a bound could exhaust the stack here and take
// down the whole test program instead of failing one test.
TEST(SceneRead, RefusesADocumentNestedTooDeep) {
  // Reading and comparing values walk them recursively: depth must stay bounded.
  const std::string deep = "{\"script\": [{\"expect\": {\"cso\": " + std::string(100000, '[') +
                           std::string(100000, ']') + "}}]}";
  KRVHostScene scene;
  KRVHostError error;
  ASSERT_FALSE(KRVHostSceneReader::ReadScene(deep, "deep.json", scene, error));
  EXPECT_NE(error._Message.find("nests deeper than 100 levels"), std::string::npos)
      << error.Format();
  // The text holds no newline, so whatever depth the reader stops at, the line is 1.
  EXPECT_EQ(error._Line, 1);
}

// The lambda makes the row's name the suffix of the test, as in
// Shell/SceneReadErrors.NameTheFileThePlaceAndTheExpectation/Truncated, so one row can be picked
// with a filter. Otherwise rows would be numbered, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Shell, SceneReadErrors, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param._Name); });

TEST(SceneRead, KeepsWhatTheSceneSaysWithItsPlaces) {
  KRVHostScene scene;
  KRVHostError error;
  // The checks below index into the scene, so the test must end here if reading failed.
  ASSERT_TRUE(KRVHostSceneReader::ReadScene(R"({
    "host": {"phase2UILevel": true, "mode": "viewerPlayer"},
    "settings": {"Repo": {"I": 3, "D": 0.5, "B": false, "S": "x"}},
    "model": [{"name": "Root", "kind": "product", "children": [
      {"name": "Part1", "kind": "part", "children": [
        {"name": "Set.1", "kind": "set", "displayEnabled": false, "children": [
          {"name": "D.1", "kind": "dimension", "limits": [-1, 2], "angular": true,
           "showAttribute": 2}]}]}]}],
    "script": [{"select": ["Root/Part1", "Root/Part1/Set.1"]},
               {"preselect": null},
               {"choose": 2, "dialog": "D", "list": "L"},
               {"environment": {"A": "1", "B": null}}]})",
                                            "good.json", scene, error))
      << error.Format();
  EXPECT_TRUE(scene._Phase2UILevel);
  EXPECT_EQ(scene._HostMode, KRVFrmHostMode::Mode::ViewerPlayer);
  // at() throws on an absent key, which fails the test, where operator[] on a map would quietly
  // insert an empty entry.
  const auto& repo = scene._Settings.at("Repo");
  // std::get throws if the variant holds another type, so these four lines check the stored type
  // along with the value: 3 stays an int and does not become a double.
  EXPECT_EQ(std::get<int>(repo.at("I")._Value), 3);
  EXPECT_EQ(std::get<double>(repo.at("D")._Value), 0.5);
  EXPECT_EQ(std::get<bool>(repo.at("B")._Value), false);
  EXPECT_EQ(std::get<std::string>(repo.at("S")._Value), "x");

  // Follows the first child at each level: Root, Part1, Set.1, then D.1. The reference points into
  // the scene, which must outlive it.
  const KRVHostNode& dimension = scene._Roots.at(0)._Children.at(0)._Children.at(0)._Children.at(0);
  EXPECT_STREQ(dimension._pKind->_Name, "dimension");
  // The place is worked out from the document that the scene still holds after reading, so later
  // errors can name where a node was written.
  EXPECT_EQ(scene._pDocument->PointerOf(*dimension._pAt),
            "/model/0/children/0/children/0/children/0");
  ASSERT_NE(dimension.Find<bool>("angular"), nullptr);
  EXPECT_TRUE(*dimension.Find<bool>("angular"));
  ASSERT_NE(dimension.Find<int>("showAttribute"), nullptr);
  EXPECT_EQ(*dimension.Find<int>("showAttribute"), 2);
  // Null means that the text did not give the key. A value of false is still found, as
  // "displayEnabled" shows below, so callers can tell "not said" from "said false".
  EXPECT_EQ(dimension.Find<bool>("shown"), nullptr);
  ASSERT_NE(scene._Roots[0]._Children[0]._Children[0].Find<bool>("displayEnabled"), nullptr);
  EXPECT_FALSE(*scene._Roots[0]._Children[0]._Children[0].Find<bool>("displayEnabled"));

  using namespace KRVHostActions;
  const auto& steps = scene._Script._Steps;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].As<Select>()._Paths,
            (std::vector<std::string>{"Root/Part1", "Root/Part1/Set.1"}));
  // A JSON null is accepted here and becomes an empty optional, distinct from a path that is an
  // empty string.
  EXPECT_FALSE(steps[1].As<Preselect>()._Path.has_value());
  EXPECT_EQ(steps[2].As<Choose>()._Line, 2);
  ASSERT_EQ(steps[3].As<Environment>()._Variables.size(), 2u);
  // Variables keep the order of the text, so index 1 is "B", and its null arrives as a variable
  // without a value rather than being dropped.
  EXPECT_FALSE(steps[3].As<Environment>()._Variables[1].second.has_value());
  EXPECT_EQ(steps[3].Pointer(), "/script/3");
}

TEST(ScriptRead, TakesOnlyAnObjectWithAScript) {
  KRVHostScript script;
  KRVHostError error;
  // An empty report text is valid; the step still counts.
  EXPECT_TRUE(
      KRVHostSceneReader::ReadScript(R"({"script": [{"report": ""}]})", "s.json", script, error));
  EXPECT_EQ(script._Steps.size(), 1u);
  // The same step in a bare array is refused: the top level must be an object.
  EXPECT_FALSE(KRVHostSceneReader::ReadScript(R"([{"report": ""}])", "s.json", script, error));
  EXPECT_NE(error._Message.find("expected an object"), std::string::npos);
  EXPECT_FALSE(KRVHostSceneReader::ReadScript(R"({"steps": []})", "s.json", script, error));
  EXPECT_NE(error._Message.find("missing key \"script\""), std::string::npos);
}

TEST(FileRead, NamesAMissingFileAndADirectory) {
  std::string text;
  KRVHostError error;
  EXPECT_FALSE(KRVHostSceneReader::ReadFile("/nonexistent/scene.json", text, error));
  // With no text parsed there is no line or pointer to give, so the formatted error is just the
  // path and the reason.
  EXPECT_EQ(error.Format(), "/nonexistent/scene.json: cannot open the file");
  // A directory exists, and on POSIX systems it can even be opened for reading, so it needs a
  // check and a message of its own.
  EXPECT_FALSE(KRVHostSceneReader::ReadFile("/", text, error));
  EXPECT_NE(error._Message.find("directory"), std::string::npos);
}

// /dev/zero yields bytes forever and reports no length that would reveal it, so the limit has to
// apply to what is actually read. A check of the file size alone would let this test run until
// memory ran out.
TEST(FileRead, RefusesAnEndlessInputPastTheLimit) {
  std::string text;
  KRVHostError error;
  EXPECT_FALSE(KRVHostSceneReader::ReadFile("/dev/zero", text, error));
  EXPECT_NE(error.Format().find("/dev/zero: "), std::string::npos) << error.Format();
  EXPECT_NE(error._Message.find("64 MiB"), std::string::npos) << error.Format();
}

}  // namespace
