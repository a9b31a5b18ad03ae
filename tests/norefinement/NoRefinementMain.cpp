#include <gtest/gtest.h>

#include "KRVDfuFacetServices.h"
#include "KRVEnvironment.h"
#include "KRVPlatformReset.h"

// Outside refinement mode for the whole process: "KRV_NLU_LA" is set when the library first
// answers the question, and the answer is kept whatever the platform's resets do afterwards.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  KRVEnvironment::Set("KRV_NLU_LA", "1");
  const bool refinement = KRVDfuFacetServices::IsRefinementDevActive();
  KRVPlatformReset::Run();
  if (refinement) return 1;
  return RUN_ALL_TESTS();
}
