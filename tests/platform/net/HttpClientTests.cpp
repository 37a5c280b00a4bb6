#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LoopbackHttpServer;
using Vantorel::Testing::SilentLoopbackListener;
using Vantorel::Testing::StepFramesWithHttp;
using namespace std::chrono_literals;

namespace {

struct SeenRequest {
  std::mutex mutex;
  std::string method;
  std::string accept;
  std::string custom;
};

Task<void> RecordCompletionThread(Task<HttpResponse> request, std::optional<std::thread::id>* thread) {
  co_await request;
  *thread = std::this_thread::get_id();
}

}  // namespace

TEST(HttpClient, SendsHeadersAndHandsBackStatusAndHeadersOnTheMainThreadInALaterFrame) {
  LoopbackHttpServer server;
  SeenRequest seen;
  server.Server().Get("/status", [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(seen.mutex);
    seen.method = request.method;
    seen.accept = request.get_header_value("Accept");
    seen.custom = request.get_header_value("X-Custom");
    response.status = 200;
    response.set_header("X-Answer", "forty-two");
  });
  server.Start();
  EngineHost host;
  HttpClient client;

  Task<HttpResponse> request =
      client.GetAsync(HttpRequest{server.Url("/status"), {{"Accept", "application/json"}, {"X-Custom", "a b"}}, 5s});
  std::optional<std::thread::id> completedOn;
  Task<void> watcher = RecordCompletionThread(request, &completedOn);

  ASSERT_TRUE(client.WaitUntilIdle(10s));
  EXPECT_FALSE(request.IsCompleted()) << "answers are handed over by the frame loop, not by the worker";
  host.StepFrame();
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(completedOn, std::this_thread::get_id());

  const HttpResponse& response = request.GetResult();
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.GetHeader("x-answer"), "forty-two");
  EXPECT_EQ(response.GetHeader("X-Missing"), std::nullopt);
  std::lock_guard lock(seen.mutex);
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.accept, "application/json");
  EXPECT_EQ(seen.custom, "a b");
}

TEST(HttpClient, ReportsErrorStatusesAsProtocolErrorsWithTheStatusLine) {
  LoopbackHttpServer server;
  server.Server().Get(R"(/code/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
  });
  server.Start();
  EngineHost host;
  HttpClient client;

  struct Case {
    int status;
    HttpResult result;
    std::string error;
  };
  for (const Case& c : {Case{204, HttpResult::Success, ""}, Case{302, HttpResult::Success, ""},
                        Case{404, HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"},
                        Case{500, HttpResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"}}) {
    Task<HttpResponse> request = client.GetAsync(HttpRequest{server.Url("/code/" + std::to_string(c.status)), {}, 5s});
    ASSERT_GE(StepFramesWithHttp(host, client, [&] { return request.IsCompleted(); }, 10), 0) << c.status;
    const HttpResponse& response = request.GetResult();
    EXPECT_EQ(response.statusCode, c.status);
    EXPECT_EQ(response.result, c.result) << c.status;
    EXPECT_EQ(response.error, c.error) << c.status;
  }
}

TEST(HttpClient, ASilentServerEndsTheRequestAtItsTimeOut) {
  SilentLoopbackListener silent;
  EngineHost host;
  HttpClient client;

  auto started = std::chrono::steady_clock::now();
  Task<HttpResponse> request = client.GetAsync(HttpRequest{silent.Url("/resource-status"), {}, 300ms});
  ASSERT_GE(StepFramesWithHttp(host, client, [&] { return request.IsCompleted(); }, 10), 0);
  auto elapsed = std::chrono::steady_clock::now() - started;

  const HttpResponse& response = request.GetResult();
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_EQ(response.statusCode, 0);
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
  EXPECT_GE(elapsed, 250ms);
  EXPECT_LT(elapsed, 5s);
}

TEST(HttpClient, ARefusedConnectionIsAConnectionErrorWithItsText) {
  EngineHost host;
  HttpClient client;
  Task<HttpResponse> request = client.GetAsync(HttpRequest{Vantorel::Testing::RefusingLoopbackUrl("/x"), {}, 5s});
  ASSERT_GE(StepFramesWithHttp(host, client, [&] { return request.IsCompleted(); }, 10), 0);
  EXPECT_EQ(request.GetResult().result, HttpResult::ConnectionError);
  EXPECT_EQ(request.GetResult().statusCode, 0);
  EXPECT_FALSE(request.GetResult().error.empty());
}

TEST(HttpClient, RefusesRequestsThatMustNotBeSent) {
  EngineHost host;
  HttpClient client;
  for (const HttpRequest& bad : {
           HttpRequest{"", {}, 1s},
           HttpRequest{"file:///etc/passwd", {}, 1s},
           HttpRequest{"ftp://127.0.0.1/x", {}, 1s},
           HttpRequest{"http://127.0.0.1/a\r\nX-Injected: 1", {}, 1s},
           HttpRequest{"http://127.0.0.1/", {{"X-Name", "value\r\nX-Injected: 1"}}, 1s},
           HttpRequest{"http://127.0.0.1/", {{"Bad:Name", "v"}}, 1s},
           HttpRequest{"http://127.0.0.1/", {{"", "v"}}, 1s},
       }) {
    EXPECT_THROW(client.GetAsync(bad), std::invalid_argument) << bad.url;
  }
  EXPECT_EQ(client.InFlightCount(), 0u);
}

TEST(HttpClient, TheBlockingGetIsRefusedWhereItWouldFreezeFramesAndWorksOnAWorker) {
  LoopbackHttpServer server;
  server.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  server.Start();
  HttpClient client;
  {
    EngineHost host;
    EXPECT_THROW(client.Get(HttpRequest{server.Url("/ok"), {}, 2s}), std::logic_error);
  }
  HttpResponse fromWorker;
  std::thread worker([&] { fromWorker = client.Get(HttpRequest{server.Url("/ok"), {}, 2s}); });
  worker.join();
  EXPECT_EQ(fromWorker.result, HttpResult::Success);
  EXPECT_EQ(fromWorker.statusCode, 200);
}

TEST(HttpClient, KeepsTheBodyOnlyUpToTheLimitTheRequestSets) {
  LoopbackHttpServer server;
  server.Server().Get("/body", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(1000, 'b'), "text/plain");
  });
  server.Start();
  HttpClient client;
  struct Case {
    size_t maxBodyBytes;
    HttpResult result;
    size_t bodySize;
    std::string error;
  };
  const std::vector<Case> cases = {
      {0, HttpResult::Success, 0, ""},  // dropped, as before
      {1000, HttpResult::Success, 1000, ""},
      {999, HttpResult::ConnectionError, 0, "The answer is larger than 999 bytes"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.maxBodyBytes);
    HttpRequest request{server.Url("/body"), {}, 2s};
    request.maxBodyBytes = each.maxBodyBytes;
    HttpResponse response;
    std::thread worker([&] { response = client.Get(request); });
    worker.join();
    EXPECT_EQ(response.result, each.result);
    EXPECT_EQ(response.body.size(), each.bodySize);
    EXPECT_EQ(response.error, each.error);
  }
}

TEST(HttpClient, TheAsynchronousGetNeedsAFrameLoop) {
  HttpClient client;
  EXPECT_THROW(client.GetAsync(HttpRequest{"http://127.0.0.1:1/", {}, 1s}), std::logic_error);
}

TEST(HttpClient, QuittingTheLoopCancelsAndAbortsTheRunningRequest) {
  SilentLoopbackListener silent;
  auto client = std::make_unique<HttpClient>();
  Task<HttpResponse> request;
  {
    EngineHost host;
    request = client->GetAsync(HttpRequest{silent.Url("/"), {}, 30s});
    host.StepFrame();
    EXPECT_FALSE(request.IsCompleted());
  }
  EXPECT_TRUE(request.IsCanceled());
  // The aborted transfer's thread ends long before its 30 s time-out.
  auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(client->WaitUntilIdle(10s));
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}
