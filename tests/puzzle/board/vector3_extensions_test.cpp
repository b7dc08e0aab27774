/*
 * Checks that each setter returns the vector with its own coordinate replaced and the other two as
 * they were.
 */
#include "puzzle/board/vector3_extensions.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(Vector3Extensions, ReplaceOneCoordinateAndKeepTheOthers) {
  const Vec3 vector(1, 2, 3);
  EXPECT_EQ(Vector3Extensions::SetX(vector, 9), Vec3(9, 2, 3));
  EXPECT_EQ(Vector3Extensions::SetY(vector, 9), Vec3(1, 9, 3));
  EXPECT_EQ(Vector3Extensions::SetZ(vector, 9), Vec3(1, 2, 9));
}

}  // namespace
}  // namespace tessaro
