#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "KRVBaseUnknown.h"
#include "KRVHostRunner.h"

namespace {

using json = nlohmann::json;

// Damages the demo scene at random (the seed fixes the damage) and plays it: whatever the
// damage, the shell answers 0, 1 or 2, a 2 comes with exactly one "krvhost: " error, and no
// host object is left behind. Under the sanitizers this is also a memory-safety test.
class MutationTest : public ::testing::Test {
 protected:
  void Play(const std::string& scene, const std::string& what) {
    std::ostringstream out, err;
    KRVHostRunOptions options;
    options._LibraryPath = KRV_DFC_LIBRARY;
    options._ModulesPath = KRV_HOST_MODULES;
    options._Json = (_Runs++ % 2) == 1;
    const int status = KRVHostRunText(scene, "mutated.json", nullptr, "", options, out, err);
    ASSERT_TRUE(status == KRVHostExitSuccess || status == KRVHostExitExpectationFailed ||
                status == KRVHostExitBadInput)
        << what;
    const std::string errors = err.str();
    if (status == KRVHostExitBadInput) {
      ASSERT_EQ(errors.rfind("krvhost: mutated.json", 0), 0u) << what << "\n" << errors;
      ASSERT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << what << "\n" << errors;
      ++_BadInput;
    } else {
      ++_Played;
    }
    ASSERT_EQ(KRVLiveObjectCount(), _Baseline) << what;
  }

  long _Baseline = KRVLiveObjectCount();
  int _Runs = 0;
  int _BadInput = 0;
  int _Played = 0;  // runs that got through every check and played the script
  const std::string _Demo = KRVHostDemoScene();
};

const char kNoise[] = "{}[]\":,0123456789-.eE truefalsnul\\/\n\xc3\xff";

TEST_F(MutationTest, DamagedBytesNeverCrash) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    std::string text = _Demo;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 5) {
        case 0:  // cut the rest
          text.resize(at);
          break;
        case 1:  // delete a run
          text.erase(at, 1 + random() % 12);
          break;
        case 2:  // insert noise
          text.insert(at, 1, kNoise[random() % (sizeof kNoise - 1)]);
          break;
        case 3:  // overwrite one byte
          text[at] = kNoise[random() % (sizeof kNoise - 1)];
          break;
        default:  // repeat a run elsewhere
          text.insert(random() % text.size(), text.substr(at, 1 + random() % 24));
          break;
      }
    }
    Play(text, "byte seed " + std::to_string(seed));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(_BadInput, 250) << "most damage must be caught as bad input";
}

// Every value of the document with its pointer, depth first.
void Collect(json& value, std::vector<json*>& values) {
  values.push_back(&value);
  if (value.is_object())
    for (auto& [key, item] : value.items()) Collect(item, values);
  if (value.is_array())
    for (json& item : value) Collect(item, values);
}

TEST_F(MutationTest, DamagedValuesNeverCrash) {
  const json demo = json::parse(_Demo);
  const json replacements[] = {nullptr,
                               true,
                               0,
                               -1,
                               4294967296LL,
                               1e308,
                               0.5,
                               "",
                               "Root",
                               "Root/Part1/Set.1/Nope",
                               "Root/Part1/Set.1/View.1",
                               "KRVDfuEnableDisableDisplayCmd",
                               json::array(),
                               json::array({"Root/Part1", 3}),
                               json::object(),
                               json::object({{"unexpected", 1}})};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    json scene = demo;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      std::vector<json*> values;
      Collect(scene, values);
      json& target = *values[random() % values.size()];
      switch (random() % 4) {
        case 0:
          target = replacements[random() % std::size(replacements)];
          break;
        case 1:  // drop a key or an element
          if (target.is_object() && !target.empty()) {
            auto it = target.begin();
            std::advance(it, random() % target.size());
            target.erase(it.key());
          } else if (target.is_array() && !target.empty()) {
            target.erase(target.begin() + static_cast<long>(random() % target.size()));
          }
          break;
        case 2:  // repeat an element
          if (target.is_array() && !target.empty())
            target.push_back(target[random() % target.size()]);
          break;
        default:  // move the value somewhere else of its container
          if (target.is_array() && target.size() > 1)
            std::swap(target[0], target[target.size() - 1]);
          else if (target.is_string())
            target = target.get<std::string>() + "/Extra";
          break;
      }
    }
    Play(scene.dump(), "value seed " + std::to_string(seed) + ": " + scene.dump());
    if (HasFatalFailure()) return;
  }
  // Damage that keeps the document valid must also reach the session and the script.
  EXPECT_GT(_Played, 30) << _BadInput << " of 300 were bad input";
  EXPECT_GT(_BadInput, 30) << _Played << " of 300 played";
}

}  // namespace
