/*
 * Checks that a resource is read only by the name of a file within the assets folder.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace tessaro {

TEST(Resources, NamesResolveOnlyInsideTheAssetsFolder) {
  const TemporaryFolder folder;
  const std::string secret = folder.Write("secret.txt", "hidden");
  folder.Write("assets/text/base.txt", "a=b");
  const Resources resources(folder.Path() / "assets");

  EXPECT_EQ(resources.Read("text/base.txt"), "a=b");
  // The explicit length of 15 keeps the zero byte in the name. Cut off there, it would name a file
  // that exists.
  for (const std::string& name : {std::string("../secret.txt"), std::string("text/../../secret.txt"), secret,
                                  std::string("text/base.txt\0x", 15), std::string("text"), std::string(5000, 'x')}) {
    EXPECT_FALSE(resources.Read(name)) << name;
  }
}

}  // namespace tessaro
