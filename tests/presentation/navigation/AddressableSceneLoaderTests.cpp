#include <gtest/gtest.h>

#include "tests/presentation/navigation/NavigationFixture.hpp"

namespace Vantorel::Testing::Navigation {
namespace {

using Engine::LoadSceneMode;

class AddressableSceneLoaderTest : public NavigationFixture {};

// The analytics calls of each scene loaded: the screen, then the three properties in order.
TEST_F(AddressableSceneLoaderTest, ReportsTheLastThreeLoadedScenesAsScreenProperties) {
  Loader();
  host.StepFrame();  // the loader starts: the active scene counts as loaded
  EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{
                                   "SetScreen(Start)", "SetUserProperty(current_screen, Start)",
                                   "SetUserProperty(screen_previous1, )", "SetUserProperty(screen_previous2, )"}));

  for (const char* address : {"Scenes/A", "Scenes/B", "Scenes/C", "Scenes/D"}) {
    recorder->Clear();
    EXPECT_TRUE(Finish(Loader().Load(address, LoadSceneMode::Additive, true)));
  }
  EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{
                                   "SetScreen(D)", "SetUserProperty(current_screen, D)",
                                   "SetUserProperty(screen_previous1, C)", "SetUserProperty(screen_previous2, B)"}));
  EXPECT_EQ(Loader().sceneHistory(), (std::vector<std::string>{"B", "C", "D"}));

  // An unloaded scene leaves the history quietly.
  recorder->Clear();
  EXPECT_TRUE(Finish(Loader().Unload("Scenes/C")));
  EXPECT_EQ(Loader().sceneHistory(), (std::vector<std::string>{"B", "D"}));
  EXPECT_TRUE(recorder->Lines().empty());
}

TEST_F(AddressableSceneLoaderTest, ASecondLoadOfARecordedAddressFailsAndLoadsNothing) {
  ASSERT_TRUE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, true)));
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/A"));

  EXPECT_FALSE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, true)));
  host.StepFrames(3);
  EXPECT_TRUE(log->Contains("Scene already loaded: Scenes/A"));
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Start", "A"}));
}

TEST_F(AddressableSceneLoaderTest, ALoadWithoutActivationRecordsNothingAndCanBeRepeated) {
  EXPECT_TRUE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, false)));
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/A"));
  EXPECT_TRUE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, false)));
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Start"}));  // held, not built
  EXPECT_FALSE(log->Contains("Scene already loaded"));
}

TEST_F(AddressableSceneLoaderTest, ASingleModeLoadForgetsEveryRecordedAddress) {
  ASSERT_TRUE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, true)));
  ASSERT_TRUE(Finish(Loader().Load("Scenes/B", LoadSceneMode::Additive, true)));

  ASSERT_TRUE(Finish(Loader().Load("Scenes/C", LoadSceneMode::Single, true)));
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/A"));
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/B"));
  EXPECT_TRUE(Loader().IsSceneLoaded("Scenes/C"));
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"C"}));
  // A forgotten address loads again.
  EXPECT_TRUE(Finish(Loader().Load("Scenes/A", LoadSceneMode::Additive, true)));
}

// Failures answer false with their own line in the log and leave nothing recorded.
TEST_F(AddressableSceneLoaderTest, FailedLoadsAndUnloadsAnswerFalseWithTheirText) {
  EXPECT_FALSE(Finish(Loader().Load("Scenes/Nowhere", LoadSceneMode::Additive, true)));
  EXPECT_TRUE(log->Contains("Scene could not be loaded: Scenes/Nowhere"));
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/Nowhere"));

  EXPECT_FALSE(Finish(Loader().Unload("Scenes/B")));
  EXPECT_TRUE(log->Contains("Scene is not loaded: Scenes/B"));
}

TEST_F(AddressableSceneLoaderTest, TheActivationDelayCountsInGameTime) {
  auto load = Loader().Load("Scenes/A", LoadSceneMode::Additive, true, {}, 0.5f);
  host.StepFrames(20);  // a third of a second
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/A"));
  EXPECT_TRUE(Finish(load));
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Start", "A"}));
}

// The game quitting while a scene waits for its activation ends the load, as no frame will come
// to finish it: the load answers false, records nothing and reports no failure of the scene.
TEST_F(AddressableSceneLoaderTest, AQuitWhileTheSceneIsActivatedEndsTheLoadQuietly) {
  auto load = Loader().Load("Scenes/A", LoadSceneMode::Additive, true);
  host.StepFrame();
  ASSERT_FALSE(load.IsCompleted()) << "allowed, its scene due at the next frame";
  host.Loop().NotifyQuitting();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_FALSE(load.GetResult());
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/A"));
  EXPECT_FALSE(log->Contains("Scene could not be loaded: Scenes/A"));
}

}  // namespace
}  // namespace Vantorel::Testing::Navigation
