#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KRVJournal.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPlatformReset.h"
#include "KRVStandInScene.h"
#include "KRVSysLog.h"
#include "KRVTestNames.h"

// A fixture for tests on a stand-in scene: it starts from the platform as it is at load, owns the
// scene, and proves at the end that no host object outlived the test.
class KRVDisplaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    _pScene = std::make_unique<KRVStandInScene>();
  }
  void TearDown() override {
    _pScene.reset();
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline) << "host objects leaked";
  }

  KRVStandInScene& Scene() { return *_pScene; }
  // The object at `path`; a test that names a missing object fails.
  KRVStandInObject* Object(std::string_view path) {
    KRVStandInObject* object = _pScene->Find(path);
    EXPECT_TRUE(object) << "no object " << path;
    return object;
  }
  KRVBaseUnknown_var Var(std::string_view path) { return KRVBaseUnknown_var(Object(path)); }

  // The journal entries of the given operations, in order, as "Operation Object Arguments".
  static std::vector<std::string> Journal(std::initializer_list<std::string_view> operations) {
    std::vector<std::string> lines;
    for (const KRVJournal::Entry& e : KRVJournal::Entries())
      for (std::string_view op : operations)
        if (e._Operation == op) {
          std::string line = e._Operation + " " + e._Object;
          if (!e._Arguments.empty()) line += " " + e._Arguments;
          lines.push_back(line);
        }
    return lines;
  }
  // The journal entries that change or refresh what is displayed.
  static std::vector<std::string> DisplayJournal() {
    return Journal({"SetShow", "Refresh", "Update", "Redraw", "SetDisplayEnabled", "SetVisuDisplay",
                    "SetVisuRefresh"});
  }
  static size_t Diagnostics() { return KRVSysLog::Entries().size(); }
  // Names of the list's objects, "-" for a null entry.
  static std::vector<std::string> Names(const KRVListValKRVBaseUnknown_var& list) {
    return KRVTestNames(list);
  }
  using Strings = std::vector<std::string>;

  long _Baseline = KRVLiveObjectCount();
  std::unique_ptr<KRVStandInScene> _pScene;
};
