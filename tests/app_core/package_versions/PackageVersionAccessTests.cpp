/*
 * Looks up package versions by name in a list of name and version pairs, and walks that list
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/package_versions/PackageVersionAccess.hpp"

using BrannicGames::PackageVersionAccess;

TEST(PackageVersionAccess, FindsTheFirstInfoOfAPackageByExactName) {
  PackageVersionAccess access;
  // Database is listed twice: getting 1.2.0 and not 9.9.9 shows that the first match wins, while
  // iteration still yields both.
  access.infos = {{"BrannicGames.Database", "1.2.0"}, {"BrannicGames.Credits", "2.0.1"},
                  {"BrannicGames.Database", "9.9.9"}};
  EXPECT_EQ(access.GetVersionForPackage("BrannicGames.Database"), "1.2.0");
  EXPECT_EQ(access.GetVersionForPackage("BrannicGames.Credits"), "2.0.1");
  EXPECT_EQ(access.GetVersionForPackage("brannicgames.credits"), std::nullopt);
  EXPECT_EQ(access.GetVersionForPackage("Unknown"), std::nullopt);

  std::vector<std::string> names;
  for (const auto& info : access) names.push_back(info.PackageName);
  EXPECT_EQ(names, (std::vector<std::string>{"BrannicGames.Database", "BrannicGames.Credits", "BrannicGames.Database"}));
}
