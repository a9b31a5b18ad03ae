#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "KRVHostAskCall.h"
#include "KRVHostAskRow.h"

// A row of a component made for each ask: the call is given the component, and an ask whose
// component cannot be made answers the status of making it, E_FAIL when that is no failure.
namespace {

// What the component maker gives in the case played.
bool g_Made = false;
HRESULT g_MakeStatus = S_OK;
int g_Makes = 0;

struct Component {
  int _Asked = 0;
};

std::unique_ptr<Component> Make(HRESULT& status) {
  ++g_Makes;
  status = g_MakeStatus;
  return g_Made ? std::make_unique<Component>() : nullptr;
}

// An ask with no arguments; what is answered is not looked at.
class NoArguments final : public KRVHostAskCall {
 public:
  KRVBaseUnknown* Target() const override { return nullptr; }
  bool Given(std::string_view) const override { return false; }
  KRVBaseUnknown* Object(std::string_view) const override { return nullptr; }
  KRVPathElement* Path(std::string_view) const override { return nullptr; }
  KRVListValKRVBaseUnknown_var Objects(std::string_view) const override { return {}; }
  bool Bool(std::string_view) const override { return false; }
  long long Integer(std::string_view) const override { return 0; }
  double Number(std::string_view) const override { return 0; }
  std::string Text(std::string_view) const override { return {}; }
  void Answer(std::string_view, KRVBaseUnknown*) override {}
  void Answer(std::string_view, const KRVListValKRVBaseUnknown_var&) override {}
  void Answer(std::string_view, nlohmann::json) override {}
};

int g_Calls = 0;

struct Case {
  const char* _Name;
  bool _Made;
  HRESULT _MakeStatus;
  HRESULT _Answer;
  int _Calls;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c._Name;
}

class AskRowOfComponentTest : public ::testing::TestWithParam<Case> {};

TEST_P(AskRowOfComponentTest, CallsTheComponentOrAnswersWhyThereIsNone) {
  const Case& c = GetParam();
  const KRVHostAskRow row =
      KRVHostAskRow::OfComponent<Make>("KRVTestComponent", "Ask", {}, "asks the component",
                                       [](Component& component, KRVHostAskCall&) {
                                         ++component._Asked;
                                         ++g_Calls;
                                         return component._Asked == 1 ? S_FALSE : E_UNEXPECTED;
                                       });
  EXPECT_EQ(row.Key(), "KRVTestComponent::Ask");
  EXPECT_FALSE(row._OfObject);
  g_Made = c._Made;
  g_MakeStatus = c._MakeStatus;
  g_Makes = g_Calls = 0;
  NoArguments ask;
  EXPECT_EQ(row._Call(ask), c._Answer);
  EXPECT_EQ(g_Calls, c._Calls);
  // Each ask makes its own component.
  EXPECT_EQ(row._Call(ask), c._Answer);
  EXPECT_EQ(g_Makes, 2);
}

const Case kCases[] = {
    {._Name = "Made", ._Made = true, ._MakeStatus = S_OK, ._Answer = S_FALSE, ._Calls = 1},
    {._Name = "NotMadeWithAFailure",
     ._Made = false,
     ._MakeStatus = E_OUTOFMEMORY,
     ._Answer = E_OUTOFMEMORY,
     ._Calls = 0},
    {._Name = "NotMadeThoughItSucceeded",
     ._Made = false,
     ._MakeStatus = S_OK,
     ._Answer = E_FAIL,
     ._Calls = 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, AskRowOfComponentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param._Name); });

}  // namespace
