/*
 * Tests how the game learns the time from its back-end's date header, and what it reports when
 * that fails. The exchange parses the header and builds the one-shot request, and the provider
 * sends requests and remembers the last good time. Most provider tests set the answer of a local
 * server, make a request while stepping frames, then compare the result, the remembered value and
 * the log. A missing time comes back as an empty optional, while a request that can't be built
 * makes the task itself fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "persistence/time/OnlineUnixTimestampProvider.hpp"
#include "persistence/time/ServerTimeExchange.hpp"
#include "persistence/time/UnixTimestampExtension.hpp"
#include "platform/log/Log.hpp"
#include "platform/net/ScriptedHttpTransport.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/platform/net/support/ScopedHttpTransport.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/time/support/ScopedHosts.hpp"
#include "tests/time/support/TestLogger.hpp"

using BrannicGames::EpochTime::OnlineUnixTimestampProvider;
using BrannicGames::EpochTime::ServerTimeExchange;
using Engine::LogType;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LoopbackHttpServer;
using Vantorel::Testing::ScopedBackendHost;
using Vantorel::Testing::StepFramesWithHttp;
using Vantorel::Testing::TestLogger;

namespace {

// A back-end whose status answer carries whatever date header the test sets (or none).
class StatusServer {
 public:
  StatusServer() {
    server_.Server().Get("/resource-status", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.status = status_;
      // Without a value the header is left out altogether, not sent empty.
      if (header_) response.set_header("X-Brannic-ISO-Date", *header_);
      response.set_content("{\"ignored\":true}", "application/json");
    });
    server_.Start();
  }
  // The lock covers both fields, so a request handled on a server thread can't get the new header
  // with the old status.
  void Answer(std::optional<std::string> header, int status = 200) {
    std::lock_guard lock(mutex_);
    header_ = std::move(header);
    status_ = status;
  }
  std::string Host() const { return server_.Url(); }

 private:
  LoopbackHttpServer server_;
  // Shared by the handler and the test thread; both take it before touching the header or the
  // status.
  std::mutex mutex_;
  std::optional<std::string> header_;
  int status_ = 200;
};

// Members are built in order: the server runs before its address becomes the back-end, and the
// client and logger exist before the provider that takes them.
struct ServerTimeFixture : ::testing::Test {
  StatusServer server;
  ScopedBackendHost backend{server.Host()};
  EngineHost host;
  Engine::HttpClient client;
  std::shared_ptr<TestLogger> logger = std::make_shared<TestLogger>();
  OnlineUnixTimestampProvider provider{logger, client};
  Engine::ScopedLogCapture capture;

  std::optional<int64_t> Request(int timeOutInSeconds = 5) {
    Task<std::optional<int64_t>> now = provider.NowOrNull(timeOutInSeconds);
    // Twenty frames are a third of a second, far less than the default time-out of 5 s, so a
    // result in time comes from an answer and not from the time-out.
    EXPECT_GE(StepFramesWithHttp(host, client, [&] { return now.IsCompleted(); }, 20), 0);
    return now.GetResult();
  }
};

}  // namespace

// February 29 passes in 2024 and fails in 2023, so the calendar is checked as well as the shape.
// Fractions, offsets, lower-case letters, a leading space, a sign, second 60 and year 0 are all
// refused.
TEST(ServerTimeExchange, ParsesOnlyTheExactUtcPattern) {
  using BrannicGames::EpochTime::UnixTimestampExtension;
  auto parsed = ServerTimeExchange::ParseServerDate("2024-05-01T13:45:00Z");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(UnixTimestampExtension::ToUnixTimestamp(*parsed), 1714571100);
  EXPECT_TRUE(ServerTimeExchange::ParseServerDate("2024-02-29T23:59:59Z"));
  for (const char* bad : {"2024-05-01T13:45:00", "2024-05-01 13:45:00Z", "2024-05-01T13:45:00+00:00",
                          "2024-05-01T13:45:00.5Z", "2024-05-01t13:45:00z", " 2024-05-01T13:45:00Z", "2023-02-29T00:00:00Z",
                          "2024-13-01T00:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T13:60:00Z", "2024-05-01T13:45:60Z",
                          "0000-01-01T00:00:00Z", "2024-5-01T13:45:00Z", "+024-05-01T13:45:00Z", ""}) {
    EXPECT_FALSE(ServerTimeExchange::ParseServerDate(bad)) << bad;
  }
}

TEST(ServerTimeExchange, TheOneShotRequestCarriesItsFixedHeadersAndTimeOut) {
  // The host ends in a slash, yet the expected URL has just one before the path, so joining the
  // two must not double it.
  ScopedBackendHost backend("http://127.0.0.1:9/");
  Engine::HttpRequest request = ServerTimeExchange::BlockingRequest();
  EXPECT_EQ(request.url, "http://127.0.0.1:9/resource-status");
  EXPECT_EQ(request.timeout, std::chrono::milliseconds(2000));
  Engine::HttpHeaders expected{{"Accept", "application/json"},
                               {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
                               {"Content-Type", "application/x-www-form-urlencoded"}};
  EXPECT_EQ(request.headers, expected);
}

TEST_F(ServerTimeFixture, TheDateHeaderGivesTheServersTimeAndIsCached) {
  // Nothing has been fetched yet, so the remembered value is 0, and asking for it logs a warning.
  EXPECT_EQ(provider.Now(), 0);
  EXPECT_EQ(capture->Messages(LogType::Warning),
            std::vector<std::string>{
                "[UnixTimestamp]Now() from Online Provider will return last cached value. Use with caution."});

  server.Answer("2024-05-01T13:45:00Z");
  EXPECT_EQ(Request(), 1714571100);
  EXPECT_EQ(provider.Now(), 1714571100);

  // A failure later keeps the last good value.
  server.Answer(std::nullopt);
  EXPECT_EQ(Request(), std::nullopt);
  EXPECT_EQ(provider.Now(), 1714571100);
  // With no header the logged line ends right after its label, since there is no value to add.
  EXPECT_EQ(capture->Messages(LogType::Error),
            std::vector<std::string>{"[UnixTimestamp]Parse from server value failed: \nServe date time value is: "});
}

TEST_F(ServerTimeFixture, AMalformedHeaderGivesNoTimeAndTheParseErrorLine) {
  for (const char* value : {"2024-05-01T13:45:00", "2024-05-01 13:45:00Z", "2024-05-01T13:45:00+00:00",
                            "2024-05-01T13:45:00.5Z", "yesterday"}) {
    // Cleared on each round so that the comparison sees only the line for the current value.
    capture->Clear();
    server.Answer(value);
    EXPECT_EQ(Request(), std::nullopt) << value;
    EXPECT_EQ(capture->Messages(LogType::Error),
              std::vector<std::string>{std::string("[UnixTimestamp]Parse from server value failed: \nServe date time value is: ") +
                                       value});
  }
  EXPECT_EQ(provider.Now(), 0);
}

// The header is valid here, but the 500 decides: the date is neither returned nor remembered, and
// the log names the status instead of a parse error.
TEST_F(ServerTimeFixture, AnErrorStatusIsAFailedRequest) {
  server.Answer("2024-05-01T13:45:00Z", 500);
  EXPECT_EQ(Request(), std::nullopt);
  EXPECT_EQ(capture->Messages(LogType::Error),
            std::vector<std::string>{"[UnixTimestamp]Server request failed: \nHTTP/1.1 500 Internal Server Error"});
  capture->Clear();
  EXPECT_EQ(provider.Now(), 0);
}

TEST_F(ServerTimeFixture, AServerThatDoesNotAnswerHitsTheTimeOut) {
  // Nothing answers: only the time-out, on the loop's clock, ends the request.
  auto silent = std::make_shared<Engine::ScriptedHttpTransport>();
  Vantorel::Testing::ScopedHttpTransport scoped(client, silent);
  Task<std::optional<int64_t>> now = provider.NowOrNull(1);
  // Sixty frames make up the one second of the time-out. The request is still open after them, and
  // the next frame completes it.
  host.StepFrames(60);
  EXPECT_FALSE(now.IsCompleted()) << "the second has just passed; its answer comes with the next frame";
  host.StepFrame();
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_EQ(now.GetResult(), std::nullopt);
  ASSERT_EQ(silent->Sent().size(), 1u);
  // The time-out passed to the provider in seconds must also reach the request that is sent.
  EXPECT_EQ(silent->Sent()[0].timeout, std::chrono::seconds(1));
  auto errors = capture->Messages(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[UnixTimestamp]Server request failed: \n", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("timed out"), std::string::npos) << errors[0];
}

// The scheme is rejected while the request is being built, so the task has already failed before a
// frame is stepped. Reading it throws instead of giving an empty optional, and no error line is
// logged.
TEST_F(ServerTimeFixture, ARequestThatCannotBeBuiltFailsTheTask) {
  ScopedBackendHost broken("ftp://127.0.0.1");
  Task<std::optional<int64_t>> now = provider.NowOrNull(5);
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_THROW(now.GetResult(), std::invalid_argument);
  EXPECT_TRUE(capture->Messages(LogType::Error).empty());
}
