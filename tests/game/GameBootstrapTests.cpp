#include <gtest/gtest.h>

#include <cstdlib>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "game/GameBootstrap.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace Vantorel::Testing {
namespace {

// The game's start-up over the real content, bound to the main thread as the executable binds
// it. Quitting cancels the application's one quit token for the rest of the run, so this runs in
// a process of its own.
int StartsAndLetsGoOfTheMainThread() {
  bool ok = true;
  Engine::ManualClock clock;
  {
    Engine::FrameLoop loop(clock);
    {
      GameBootstrap game(loop, Engine::StoragePaths::DefaultStreamingAssetsPath(), GameBootstrap::MainThread::Bind);
      ok = ok && ThreadingUtility::MainThreadContext() == &loop.GetMainThreadQueue();
      auto first = game.Scenes().LoadSceneAsync("Scenes/Boot");
      clock.Advance(1.0 / 60.0);
      loop.Step(1.0 / 60.0);
      ok = ok && first.IsCompleted() && !first.IsFaulted() && game.Scenes().GetActiveScene().name() == "Boot";
    }
    // The queue dies with its loop: nobody may be handed it after the game is gone.
    ok = ok && ThreadingUtility::MainThreadContext() == nullptr;
    loop.NotifyQuitting();
  }
  ok = ok && ThreadingUtility::QuitToken().IsCancellationRequested();
  return ok ? 0 : 1;
}

TEST(GameBootstrap, LoadsTheFirstSceneAndReleasesTheMainThreadOnDestruction) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(StartsAndLetsGoOfTheMainThread()), ::testing::ExitedWithCode(0), "");
}

TEST(GameBootstrap, LeavingTheMainThreadAloneBindsNothing) {
  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  GameBootstrap game(loop, Engine::StoragePaths::DefaultStreamingAssetsPath(), GameBootstrap::MainThread::Leave);
  EXPECT_EQ(ThreadingUtility::MainThreadContext(), nullptr);
  EXPECT_NE(game.Content().FindByAddress("Scenes/Boot"), nullptr);
}

}  // namespace
}  // namespace Vantorel::Testing
