#include <gtest/gtest.h>

#include "services/remote_config/ConfigDefaults.hpp"
#include "tests/services/remote_config/RemoteConfigFixture.hpp"

using Vantorel::Testing::RemoteConfigFixture;
using Vantorel::Testing::ValidRemoteAnswer;

// The fetch's answer is let go right before the frame in which the time-out fires, so the
// worker's completion and the main thread's time-out meet; whichever claims first completes,
// and everything of completion happens exactly once.
TEST_F(RemoteConfigFixture, CompletionHappensOnceWhenTheWorkersAnswerMeetsTheTimeOut) {
  server.Answer(200, ValidRemoteAnswer());
  int timeOutsWon = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    log->Clear();
    server.Hold();
    MakeRemoteOnServer();
    int finished = 0;
    remote->FinishedInitialization().Add([&finished] { ++finished; });
    StartInitialize();
    host.StepFrames(79, kFrame);
    ASSERT_FALSE(IsInitialized());

    server.Release();
    host.StepFrame(kFrame);  // the time-out fires now, while the worker may be completing
    ASSERT_TRUE(service->WaitUntilIdle(std::chrono::seconds(20)));
    host.StepFrames(2, kFrame);

    ASSERT_TRUE(IsInitialized());
    EXPECT_TRUE(remote->Initialized().GetResult());
    EXPECT_EQ(finished, 1);
    size_t byTimeOut = CountLine("Fetch Completed. Timeout: True.");
    size_t byFetch = CountLine("Fetch Completed. Timeout: False.");
    EXPECT_EQ(byTimeOut + byFetch, 1u);
    EXPECT_EQ(CountLine("Initialized: True"), 1u);
    EXPECT_EQ(CountLine("RemoteConfig have passed validation"), 1u);
    EXPECT_EQ(CountLine("Set property experiment_1 to 0"), 1u);
    EXPECT_EQ(CountLine("Executing OnCompleteFetch"), 1u);
    timeOutsWon += static_cast<int>(byTimeOut);
    remote.reset();
  }
  // Both orders are legal; which one happens depends on the threads.
  RecordProperty("TimeOutsWon", timeOutsWon);
}
