#include <gtest/gtest.h>

#include <cstdlib>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "tests/support/EngineHost.hpp"

using Vantorel::ThreadingUtility;

// Quitting cancels the application's one quit token for the rest of the run, so this runs in a
// process of its own.
TEST(ThreadingUtility, QuitTokenIsCancelledOnceTheApplicationQuits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool ok = true;
        {
          Vantorel::Testing::EngineHost host;
          ok = ok && ThreadingUtility::MainThreadContext() == nullptr;
          ThreadingUtility::MainThreadInitialize();
          ok = ok && ThreadingUtility::MainThreadContext() == &host.Loop().GetMainThreadQueue();
          Engine::CancellationToken token = ThreadingUtility::QuitToken();
          ok = ok && token.CanBeCanceled() && !token.IsCancellationRequested();
          host.StepFrames(2);
          ok = ok && !token.IsCancellationRequested();
          host.Loop().NotifyQuitting();
          ok = ok && token.IsCancellationRequested() && ThreadingUtility::QuitToken().IsCancellationRequested();
        }
        // The token can be replaced (a test's own, say).
        Engine::CancellationTokenSource own;
        ThreadingUtility::SetQuitToken(own.Token());
        ok = ok && !ThreadingUtility::QuitToken().IsCancellationRequested();
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
