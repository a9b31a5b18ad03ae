/*
 * Checks that an affine map and its inverse cancel out in either order, and that a singular matrix
 * is refused.
 */
#include <gtest/gtest.h>

#include "KRVMathTransformation.h"

namespace {

void ExpectNear(const KRVMathPoint& actual, const KRVMathPoint& expected) {
  EXPECT_NEAR(actual.GetX(), expected.GetX(), 1e-12);
  EXPECT_NEAR(actual.GetY(), expected.GetY(), 1e-12);
  EXPECT_NEAR(actual.GetZ(), expected.GetZ(), 1e-12);
}

TEST(MathTransformationTest, TheInverseUndoesAnAffineMap) {
  // A quarter turn about z, a scale of 2 along x, then a translation.
  const KRVMathTransformation t({0, 2, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30});
  // The twelve numbers are three columns and a translation: x = -1*2 + 10 = 8, y = 2*1 + 20 = 22,
  // z = 3 + 30 = 33.
  const KRVMathPoint p(1, 2, 3);
  ExpectNear(t * p, KRVMathPoint(8, 22, 33));
  KRVMathTransformation inverse;
  ASSERT_EQ(t.GetInverse(inverse), S_OK);
  ExpectNear(inverse * (t * p), p);
  ExpectNear((t * inverse) * p, p);
  EXPECT_FALSE(inverse.IsIdentity());
}

TEST(MathTransformationTest, ASingularMatrixHasNoInverse) {
  // The third column is zero, so z is lost and cannot be recovered.
  const KRVMathTransformation flat({1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1});
  KRVMathTransformation inverse = KRVMathTransformation::Translation(5, 0, 0);
  EXPECT_EQ(flat.GetInverse(inverse), E_FAIL);
  EXPECT_EQ(inverse, KRVMathTransformation::Translation(5, 0, 0)) << "left unchanged";
}

}  // namespace
