/*
 * Checks how the build configuration and the package versions are loaded from a content folder,
 * both from the shipped content and from folders written by the test. The configuration cases run
 * in child processes and report through the exit code, because a failed expectation in a child
 * would not be counted by the parent. They leave through _Exit, which skips static destructors and
 * exit handlers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app_core/build_setup/BuildConfig.hpp"
#include "app_core/package_versions/PackageVersionAccess.hpp"
#include "tests/app_core/support/ContentFolder.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::BuildSetuper::Runtime::BuildConfig;
using BrannicGames::BuildSetuper::Runtime::BuildEnvironment;
using Vantorel::Testing::ContentFolder;
using Vantorel::Testing::EngineHost;

// Get keeps the configuration it found for the rest of the run, so each case runs in a process
// of its own.
TEST(BuildConfigGet, FailsUntilAConfigurationExistsThenKeepsTheOneChosen) {
  // In this style the child starts the test binary again and reruns this test up to the statement,
  // so it must be set before EXPECT_EXIT.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool ok = true;
        ContentFolder empty;
        {
          EngineHost host(empty.Root());
          for (int call = 0; call < 2; ++call) {
            // Called twice to show that a failed search is not remembered: the second call throws
            // too, and a configuration added later is still found.
            try {
              BuildConfig::Get();
              // Reached only if Get returned instead of throwing.
              ok = false;
            } catch (const std::runtime_error& error) {
              ok = ok && std::string(error.what()) ==
                             "Could not find any BuildConfig. Create a config asset at the resources folder.";
            }
          }
        }
        ContentFolder content;
        content.Write("Resources/BuildConfig/A.json", R"({"$type": "BuildConfig", "Environment": 0, "AdMobAppIdAndroid": "dev"})");
        content.Write("Resources/BuildConfig/B.json", R"({"$type": "BuildConfig", "Environment": 1, "AdMobAppIdAndroid": "prod"})");
        {
          EngineHost host(content.Root());
          auto config = BuildConfig::Get();
          ok = ok && config && config->AdMobAppIdAndroid == "dev";
          ok = ok && BuildConfig::Get() == config;  // kept
        }
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A host built without a folder reads the shipped content, so this fails when the shipped asset's
// environment, consent flow or network list is changed.
TEST(BuildConfigGet, TheShippedConfigurationIsTheDevOneWithTheGamesOwnConsentPopup) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        EngineHost host;
        auto config = BuildConfig::Get();
        const bool ok = config && config->Environment == BuildEnvironment::Dev && config->UseLegacyGDPRFlow &&
                        config->AdNetworkInfos.size() == 11 && config->AdNetworkInfos[0].Name == "AdColony";
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PackageVersionAccess, LoadsTheShippedVersionsOrNoneWithoutTheResource) {
  {
    // The inner scope ends this host before the next one is created with another content root.
    EngineHost host;
    auto access = BrannicGames::PackageVersionAccess::LoadFromResources();
    ASSERT_NE(access, nullptr);
    EXPECT_FALSE(access->infos.empty());
    EXPECT_EQ(access->GetVersionForPackage("BrannicGames.Database"), "1.0.0");
  }
  // Declared before the host so that the folder is removed only after the host is gone.
  ContentFolder empty;
  EngineHost host(empty.Root());
  EXPECT_EQ(BrannicGames::PackageVersionAccess::LoadFromResources(), nullptr);
}
