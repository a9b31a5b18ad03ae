#include <gtest/gtest.h>

#include <new>
#include <string>

#include "KRVDfcFactory.h"

namespace {

// A constructor that runs out of memory after the object itself was allocated.
struct StarvedConstructor {
  StarvedConstructor() { throw std::bad_alloc(); }
};

struct Named {
  explicit Named(std::string name) : _Name(std::move(name)) {}
  std::string _Name;
};

TEST(KRVDfcFactoryTest, AnswersNullWhenTheConstructorRunsOutOfMemory) {
  EXPECT_EQ(KRVDfcCreate<StarvedConstructor>(), nullptr);
}

TEST(KRVDfcFactoryTest, PassesTheArgumentsOn) {
  Named* named = KRVDfcCreate<Named>("Set.1");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->_Name, "Set.1");
  delete named;
}

}  // namespace
