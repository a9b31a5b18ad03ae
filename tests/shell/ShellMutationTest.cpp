#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "KRVBaseUnknown.h"
#include "KRVHostRunner.h"

namespace {

using json = nlohmann::json;

// One seed of the corpus: an example scene, or an example script with the scene it plays on
// (then the script is what is damaged).
struct Seed {
  std::string _Name;
  std::string _Scene;
  std::string _Script;  // empty for a scene with its own script
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every example, in name order: "X.json" a scene, "X.S.script.json" a script for "X.json".
std::vector<Seed> Corpus() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KRV_EXAMPLES_DIR))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Seed> seeds;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    const size_t script = name.find(".script.json");
    if (script == std::string::npos) {
      seeds.push_back({name, ReadText(file), ""});
      continue;
    }
    const std::string sceneName = name.substr(0, name.find('.')) + ".json";
    seeds.push_back({name, ReadText(file.parent_path() / sceneName), ReadText(file)});
  }
  return seeds;
}

void PrintTo(const Seed& seed, std::ostream* out) {
  *out << seed._Name;
}

std::string NameOf(const ::testing::TestParamInfo<Seed>& info) {
  std::string name;
  for (char c : info.param._Name.substr(0, info.param._Name.size() - 5))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Damages one example at a time at random (the seed fixes the damage) and plays it: whatever
// the damage, the shell answers 0, 1 or 2, a 2 comes with exactly one "krvhost: " error, and no
// host object is left behind. Under the sanitizers this is also a memory-safety test. Each
// example gets a fixed number of mutants; the test runner's time-out bounds each run.
class MutationTest : public ::testing::TestWithParam<Seed> {
 protected:
  static constexpr unsigned kMutants = 120;

  // Plays the seed with `damaged` in place of the text that is damaged.
  void Play(const std::string& damaged, const std::string& what) {
    const Seed& seed = GetParam();
    const bool script = !seed._Script.empty();
    std::ostringstream out, err;
    KRVHostRunOptions options;
    options._LibraryPath = KRV_DFC_LIBRARY;
    options._ModulesPath = KRV_HOST_MODULES;
    options._Json = (_Runs++ % 2) == 1;
    const int status =
        script
            ? KRVHostRunText(seed._Scene, "scene.json", &damaged, "mutated.json", options, out, err)
            : KRVHostRunText(damaged, "mutated.json", nullptr, "", options, out, err);
    ASSERT_TRUE(status == KRVHostExitSuccess || status == KRVHostExitExpectationFailed ||
                status == KRVHostExitBadInput)
        << what;
    const std::string errors = err.str();
    if (status == KRVHostExitBadInput) {
      // One error line ends the run; what comes before it can only be the reports of
      // expectations that failed on the way.
      ASSERT_FALSE(errors.empty()) << what;
      ASSERT_EQ(errors.back(), '\n') << what << "\n" << errors;
      const size_t last = errors.rfind('\n', errors.size() - 2) + 1;
      const std::string line = errors.substr(last);
      ASSERT_EQ(line.rfind("krvhost: mutated.json", 0), 0u) << what << "\n" << errors;
      ASSERT_EQ(line.find("expectation failed"), std::string::npos) << what << "\n" << errors;
      ASSERT_GT(line.size(), std::string("krvhost: mutated.json\n").size()) << what;
      std::istringstream before(errors.substr(0, last));
      for (std::string earlier; std::getline(before, earlier);) {
        if (earlier.rfind("krvhost: ", 0) == 0) {
          ASSERT_NE(earlier.find(": expectation failed"), std::string::npos) << what << "\n"
                                                                             << errors;
        }
      }
      ++_BadInput;
    } else {
      ++_Played;
    }
    ASSERT_EQ(KRVLiveObjectCount(), _Baseline) << what;
  }
  const std::string& Text() const {
    return GetParam()._Script.empty() ? GetParam()._Scene : GetParam()._Script;
  }

  long _Baseline = KRVLiveObjectCount();
  int _Runs = 0;
  int _BadInput = 0;
  int _Played = 0;  // runs that got through every check and played the script
};

const char kNoise[] = "{}[]\":,0123456789-.eE truefalsnul\\/\n\xc3\xff";

TEST_P(MutationTest, DamagedBytesNeverCrash) {
  for (unsigned seed = 1; seed <= kMutants; ++seed) {
    std::mt19937 random(seed);
    std::string text = Text();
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
  EXPECT_GT(_BadInput, static_cast<int>(kMutants) * 3 / 4)
      << "most damage must be caught as bad input";
}

// Every value of the document with its pointer, depth first.
void Collect(json& value, std::vector<json*>& values) {
  values.push_back(&value);
  if (value.is_object())
    for (auto& [key, item] : value.items()) Collect(item, values);
  if (value.is_array())
    for (json& item : value) Collect(item, values);
}

// The strings of the document: names and paths worth putting elsewhere.
void Strings(const json& value, std::vector<json>& strings) {
  if (value.is_string() && value.get<std::string>().size() < 64) strings.push_back(value);
  if (value.is_structured())
    for (const json& item : value) Strings(item, strings);
}

TEST_P(MutationTest, DamagedValuesNeverCrash) {
  const json original = json::parse(Text());
  std::vector<json> replacements = {nullptr,
                                    true,
                                    0,
                                    -1,
                                    4294967296LL,
                                    1e308,
                                    0.5,
                                    "",
                                    "Root/Part1/Set.1/Nope",
                                    "KRVDfuEnableDisableDisplayCmd",
                                    json::array(),
                                    json::array({"Root/Part1", 3}),
                                    json::object(),
                                    json::object({{"unexpected", 1}})};
  Strings(original, replacements);
  for (unsigned seed = 1; seed <= kMutants; ++seed) {
    std::mt19937 random(seed);
    json scene = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      std::vector<json*> values;
      Collect(scene, values);
      json& target = *values[random() % values.size()];
      switch (random() % 4) {
        case 0:
          target = replacements[random() % replacements.size()];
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
  EXPECT_GT(_Played, static_cast<int>(kMutants) / 10)
      << _BadInput << " of " << kMutants << " were bad input";
  EXPECT_GT(_BadInput, static_cast<int>(kMutants) / 10)
      << _Played << " of " << kMutants << " played";
}

INSTANTIATE_TEST_SUITE_P(Examples, MutationTest, ::testing::ValuesIn(Corpus()), NameOf);

}  // namespace
