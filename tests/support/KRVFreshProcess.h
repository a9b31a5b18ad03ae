#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// For behaviour that depends on answers the library caches for the life of the process (the
// phase-2 UI level, the refinement flag): the body runs in a fresh process (a death test in
// the thread-safe style re-executes the test binary), so those answers start uncomputed
// whatever ran before.

// Collects the failed checks of a body that runs in a child process.
class KRVFreshProcessChecks {
 public:
  void operator()(bool ok, const std::string& what) {
    if (!ok) _Failures += what + "\n";
  }
  const std::string& Failures() const { return _Failures; }

 private:
  std::string _Failures;
};

// Runs `body` in a fresh process; the child reports its failed checks on stderr and exits
// non-zero when there are any (and the sanitizers' leak check runs at its exit).
inline void KRVInFreshProcess(const std::function<void(KRVFreshProcessChecks&)>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        KRVFreshProcessChecks checks;
        body(checks);
        std::fputs(checks.Failures().c_str(), stderr);
        std::exit(checks.Failures().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
