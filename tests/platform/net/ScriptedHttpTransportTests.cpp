/*
 * Steps an engine host's frames by hand while an HttpClient talks to a scripted transport, and
 * checks when answers, time-outs and cancellations reach the Task a caller holds. An answer is
 * either queued under a URL before the request or given by hand while the request waits; in both
 * cases the Task completes in a frame stepped afterwards. The transport's Sent and Pending lists
 * show what the client passed on, and InFlightCount shows what it still waits for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/net/HttpClient.hpp"
#include "platform/net/ScriptedHttpTransport.hpp"
#include "tests/platform/net/support/ScopedHttpTransport.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;
using Engine::ScriptedHttpTransport;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using namespace std::chrono_literals;

namespace {

const std::string kUrl = "https://backend.example/resource-status";

struct ScriptedHttp : ::testing::Test {
  // Members are destroyed in reverse order, so the client goes first and the host outlives both it
  // and the transport.
  EngineHost host;
  std::shared_ptr<ScriptedHttpTransport> transport = std::make_shared<ScriptedHttpTransport>();
  HttpClient client{transport};

  // The 5 s default is far longer than the few frames stepped by the tests that use it, so a
  // request left pending there lacks an answer and has not timed out.
  Task<HttpResponse> Get(std::chrono::milliseconds timeout = 5s) { return client.GetAsync(HttpRequest{kUrl, {}, timeout}); }
};

}  // namespace

TEST_F(ScriptedHttp, QueuedAnswersArriveInTheNextFrameOnceEachInOrder) {
  // Each request uses up one queued entry, in queue order: 200, then 500, then the failure. The
  // fourth request finds the queue empty and stays pending.
  transport->QueueResponse(kUrl, HttpResponse::FromStatus(200, {{"X-Brannic-ISO-Date", "2024-05-01T13:45:00Z"}}));
  transport->QueueResponse(kUrl, HttpResponse::FromStatus(500));
  transport->QueueFailure(kUrl, "Could not resolve host");

  Task<HttpResponse> first = client.GetAsync(HttpRequest{kUrl, {{"Accept", "application/json"}}, 5s});
  Task<HttpResponse> second = Get();
  Task<HttpResponse> third = Get();
  Task<HttpResponse> fourth = Get();
  EXPECT_FALSE(first.IsCompleted()) << "answers are handed over by the frame loop";
  // A request stops counting as in flight once its answer is known, even though its Task completes
  // a frame later.
  EXPECT_EQ(client.InFlightCount(), 1u) << "only the fourth has nothing queued";
  host.StepFrame();

  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.GetResult().result, HttpResult::Success);
  // The header was set in mixed case and is looked up in lower case, so the lookup must ignore
  // case.
  EXPECT_EQ(first.GetResult().GetHeader("x-brannic-iso-date"), "2024-05-01T13:45:00Z");
  ASSERT_TRUE(second.IsCompleted());
  // A 500 is still a reply, so it keeps its status code under ProtocolError; a failure without any
  // reply becomes ConnectionError and carries the queued text.
  EXPECT_EQ(second.GetResult().result, HttpResult::ProtocolError);
  EXPECT_EQ(second.GetResult().statusCode, 500);
  ASSERT_TRUE(third.IsCompleted());
  EXPECT_EQ(third.GetResult().result, HttpResult::ConnectionError);
  EXPECT_EQ(third.GetResult().error, "Could not resolve host");
  EXPECT_FALSE(fourth.IsCompleted());
  EXPECT_EQ(transport->PendingCount(), 1u);

  ASSERT_EQ(transport->Sent().size(), 4u);
  EXPECT_EQ(transport->Sent()[0].headers, (Engine::HttpHeaders{{"Accept", "application/json"}}));
}

TEST_F(ScriptedHttp, AWaitingRequestAnsweredByHandArrivesInTheNextFrame) {
  Task<HttpResponse> request = Get();
  host.StepFrames(3);
  ASSERT_EQ(transport->Pending().size(), 1u);
  EXPECT_EQ(transport->Pending()[0].url, kUrl);
  // Answering a URL nobody waits for returns false and leaves the waiting request untouched.
  EXPECT_FALSE(transport->Answer("https://other.example/", HttpResponse::FromStatus(204)));

  EXPECT_TRUE(transport->Answer(kUrl, HttpResponse::FromStatus(204)));
  EXPECT_FALSE(request.IsCompleted());
  // The transport lets go of the request at once, while the Task still waits for the next frame.
  EXPECT_EQ(transport->PendingCount(), 0u);
  host.StepFrame();
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.GetResult().statusCode, 204);
  EXPECT_EQ(client.InFlightCount(), 0u);
}

TEST_F(ScriptedHttp, AnUnansweredRequestTimesOutOnTheLoopsClockNotInRealTime) {
  struct Case {
    std::chrono::milliseconds timeout;
    double dt;
  };
  for (const Case& c : {Case{300ms, EngineHost::kFrame60}, Case{2000ms, EngineHost::kFrame60}, Case{1000ms, 0.1}}) {
    const double seconds = std::chrono::duration<double>(c.timeout).count();
    auto realStart = std::chrono::steady_clock::now();
    Task<HttpResponse> request = Get(c.timeout);
    // Seen at the first frame whose clock reached the time-out, handed over at the next.
    const int expectedFrames = static_cast<int>(std::ceil(seconds / c.dt - 1e-9)) + 1;
    // For 1000 ms at 0.1 s a frame, ceil(10 - 1e-9) + 1 gives 11: ten frames bring the clock to
    // the limit and the eleventh completes the Task. Subtracting 1e-9 keeps a rounding error in
    // the division from adding a frame.
    host.StepFrames(expectedFrames - 1, c.dt);
    EXPECT_FALSE(request.IsCompleted()) << c.timeout.count();
    host.StepFrame(c.dt);
    ASSERT_TRUE(request.IsCompleted()) << c.timeout.count();
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, c.timeout) << "no real-time wait";

    const HttpResponse& response = request.GetResult();
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // No reply came, so the status code is 0; the error text is what tells a time-out from other
    // connection errors.
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_EQ(transport->PendingCount(), 0u);
  }
}

TEST_F(ScriptedHttp, QuittingTheLoopCancelsAndAbortsTheWaitingRequest) {
  Task<HttpResponse> request = Get(30s);
  host.StepFrame();
  ASSERT_EQ(transport->PendingCount(), 1u);
  // No frame is stepped between this call and the checks, so the cancellation has to happen inside
  // it.
  host.Loop().NotifyQuitting();
  EXPECT_TRUE(request.IsCanceled());
  EXPECT_EQ(transport->PendingCount(), 0u);
  EXPECT_EQ(client.InFlightCount(), 0u);
  EXPECT_TRUE(client.GetAsync(HttpRequest{kUrl, {}, 1s}).IsCanceled()) << "a quit loop sends nothing";
  EXPECT_EQ(transport->Sent().size(), 1u);
}

TEST_F(ScriptedHttp, TheClientsChecksHoldWhateverTheTransport) {
  EXPECT_THROW(client.GetAsync(HttpRequest{"file:///etc/passwd", {}, 1s}), std::invalid_argument);
  EXPECT_THROW(client.GetAsync(HttpRequest{kUrl, {{"X-Name", "v\r\nX-Injected: 1"}}, 1s}), std::invalid_argument);
  EXPECT_TRUE(transport->Sent().empty());

  transport->QueueResponse(kUrl, HttpResponse::FromStatus(200));
  // The throw must come before the queued answer is used up, because the worker's first Get below
  // still receives that 200.
  EXPECT_THROW(client.Get(HttpRequest{kUrl, {}, 1s}), std::logic_error) << "a frame loop runs on this thread";
  HttpResponse fromWorker;
  HttpResponse silent;
  std::thread worker([&] {
    // The test thread sits in join and steps no frames meanwhile, so a blocking Get has to finish
    // without them. The second call finds the queue empty and ends by its time-out.
    fromWorker = client.Get(HttpRequest{kUrl, {}, 1s});
    silent = client.Get(HttpRequest{kUrl, {}, 1s});
  });
  worker.join();
  EXPECT_EQ(fromWorker.statusCode, 200);
  EXPECT_EQ(silent.result, HttpResult::ConnectionError);
  EXPECT_NE(silent.error.find("timed out"), std::string::npos) << silent.error;
}

TEST(HttpClientTransport, ARequestStaysOnTheTransportItStartedOn) {
  EngineHost host;
  auto first = std::make_shared<ScriptedHttpTransport>();
  auto second = std::make_shared<ScriptedHttpTransport>();
  HttpClient client{first};
  Task<HttpResponse> early = client.GetAsync(HttpRequest{kUrl, {}, 5s});
  Task<HttpResponse> late;
  {
    // Leaving the block puts the first transport back while the late request is still pending on
    // the second, so the answer given to the second below must reach a request the client no
    // longer has a current transport for.
    Vantorel::Testing::ScopedHttpTransport scoped(client, second);
    late = client.GetAsync(HttpRequest{kUrl, {}, 5s});
  }
  EXPECT_EQ(first->PendingCount(), 1u);
  EXPECT_EQ(second->PendingCount(), 1u);
  EXPECT_TRUE(second->Answer(kUrl, HttpResponse::FromStatus(204)));
  host.StepFrame();
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_FALSE(early.IsCompleted());
  EXPECT_THROW(client.SetTransport(nullptr), std::invalid_argument);
}
