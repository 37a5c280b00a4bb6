/*
 * Drives the internet monitor through its checks against a local HTTP server and watches its
 * events, log lines and request counts. The fixture holds the server, clocks, engine host, client
 * and scripted reachability, and Start creates the monitor on top of them. Time is counted in
 * frames: stepping the host at 60 frames a second moves the monitor's pauses and time-outs forward
 * and hands back HTTP answers. A test usually sets the server's answer, starts the monitor, steps
 * until an event is counted and then compares the hits. Time-outs and hanging requests use a
 * scripted transport or a silent listener instead of the server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app_core/connectivity/InternetConnection.hpp"
#include "platform/log/Log.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/net/ScriptedHttpTransport.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/platform/net/support/ScopedHttpTransport.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/time/support/ScopedHosts.hpp"
#include "tests/time/support/ScriptedReachability.hpp"
#include "tests/time/support/TestLogger.hpp"

using BrannicGames::Internet::InternetConnection;
using Engine::LogType;
using Engine::NetworkReachability;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LoopbackHttpServer;
using Vantorel::Testing::ScopedConnectivityHost;
using Vantorel::Testing::StepFramesWithHttp;

namespace {

const std::string kConnected = "[InternetConnection] Connected to the internet!";
const std::string kDisconnected = "[InternetConnection] Disconnected from the internet!";
constexpr int kFramesPerSecond = 60;

// The connectivity endpoint, answering with the status the test sets and counting requests.
class CheckServer {
 public:
  // The handler is registered before the server starts, so the first request already finds it.
  // Hits are counted per request, which makes retries visible.
  CheckServer() {
    server_.Server().Get("/generate_204", [this](const httplib::Request&, httplib::Response& response) {
      ++hits_;
      response.status = status_.load();
    });
    server_.Start();
  }
  void Answer(int status) { status_ = status; }
  int Hits() const { return hits_.load(); }
  std::string Host() const { return server_.Url(); }

 private:
  LoopbackHttpServer server_;
  // Atomic because the server's own threads run the handler while the test thread changes the
  // status and reads the count.
  std::atomic<int> status_{204};
  std::atomic<int> hits_{0};
};

// The member order matters. The server must be running before its address is given to the endpoint
// override, and the monitor is declared last so that it is destroyed before the host, client and
// reachability it was built with.
struct InternetConnectionFixture : ::testing::Test {
  CheckServer server;
  ScopedConnectivityHost endpoint{server.Host()};
  Engine::ManualDeviceClock deviceClock{1714571100};
  Engine::ScopedDeviceClock scopedClock{deviceClock};
  EngineHost host;
  Engine::HttpClient client;
  Vantorel::Testing::ScriptedReachability reachability;
  std::shared_ptr<Vantorel::Testing::TestLogger> logger = std::make_shared<Vantorel::Testing::TestLogger>();
  Engine::ScopedLogCapture capture;
  int connected = 0;
  int disconnected = 0;
  std::unique_ptr<InternetConnection> connection;

  // Integer division makes a frame 16666 microseconds, so sixty frames advance the device clock by
  // 999960, just short of a second.
  InternetConnectionFixture() {
    // The device's clock runs with the frames, as it would on a phone.
    host.Loop().AddHook(Engine::FramePhase::Input,
                        [this] { deviceClock.Advance(std::chrono::microseconds(1'000'000 / kFramesPerSecond)); });
  }

  // Kept apart from the constructor so that a test can choose the first answer or replace the
  // transport before the monitor exists.
  void Start() {
    connection = std::make_unique<InternetConnection>(logger, reachability, client);
    connection->OnInternetConnected().Add([this] { ++connected; });
    connection->OnInternetDisconnected().Add([this] { ++disconnected; });
  }

  // Game time passes with every HTTP answer handed back before the frame that reads it.
  void RunSeconds(double seconds) {
    // The predicate is never true, so the full number of frames is stepped.
    StepFramesWithHttp(host, client, [] { return false; }, static_cast<int>(seconds * kFramesPerSecond));
  }

  // Gives the number of frames stepped, or a negative number when the predicate did not come true
  // within the limit; callers that need the event assert on at least 0.
  int RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    return StepFramesWithHttp(host, client, predicate, static_cast<int>(maxSeconds * kFramesPerSecond));
  }

  // Keeps only the monitor's own lines, so that exact comparisons don't depend on what else is
  // logged during a run.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : capture->Messages())
      if (line.rfind("[InternetConnection]", 0) == 0) lines.push_back(line);
    return lines;
  }
};

}  // namespace

// At 60 frames a second 100 ms is six frames, and the limit of seven leaves one to spare. In the
// 16 s that follow, checks fall at about 5, 10 and 15 s, which with the first makes four hits.
TEST_F(InternetConnectionFixture, A204IsAnnouncedOnceAndThenTheChecksStayQuiet) {
  Start();
  int frames = RunUntil([&] { return connected == 1; }, 1.0);
  EXPECT_GE(frames, 0);
  EXPECT_LE(frames, 7) << "the first answer is seen at the first 100 ms poll";
  EXPECT_TRUE(connection->IsInternetAvailable());

  RunSeconds(16.0);
  EXPECT_EQ(server.Hits(), 4) << "a check about every 5 seconds, one request each";
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(disconnected, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{kConnected});
  for (const auto& entry : capture->Entries()) {
    if (entry.message == kConnected) {
      EXPECT_EQ(entry.type, LogType::Log);
    }
  }
}

// A check gives up after three requests that don't answer 204, while a 204 ends it at once. The
// counts follow from that: 3 after the first check, 6 after the one answered with 200, and 7 after
// the first success. A loss is announced only when a success came before it.
TEST_F(InternetConnectionFixture, OtherStatusesCostThreeTriesAndAreAnnouncedOnlyAfterASuccess) {
  server.Answer(500);
  Start();
  RunSeconds(1.0);
  EXPECT_EQ(server.Hits(), 3);
  EXPECT_EQ(connected + disconnected, 0) << "a failing first check raises nothing";
  EXPECT_FALSE(connection->IsInternetAvailable());

  server.Answer(200);
  RunSeconds(5.0);
  EXPECT_EQ(server.Hits(), 6) << "200 is not 204";
  EXPECT_TRUE(Lines().empty());

  server.Answer(204);
  RunUntil([&] { return connected == 1; }, 6.0);
  EXPECT_EQ(server.Hits(), 7);
  EXPECT_TRUE(connection->IsInternetAvailable());

  // From a connected state the three failing tries now do raise the event, unlike the failing
  // checks at the start.
  server.Answer(500);
  int hitsBefore = server.Hits();
  ASSERT_GE(RunUntil([&] { return disconnected == 1; }, 6.0), 0);
  EXPECT_EQ(server.Hits() - hitsBefore, 3);
  EXPECT_FALSE(connection->IsInternetAvailable());

  server.Answer(204);
  ASSERT_GE(RunUntil([&] { return connected == 2; }, 6.0), 0);
  EXPECT_EQ(disconnected, 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{kConnected, kDisconnected, kConnected}));
}

TEST_F(InternetConnectionFixture, NoReportedNetworkMeansNoInternetAndNoRequest) {
  Start();
  ASSERT_GE(RunUntil([&] { return connected == 1; }, 1.0), 0);
  reachability.Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(connection->IsInternetReachable());
  EXPECT_FALSE(connection->IsInternetAvailable()) << "even though the last check succeeded";

  int hitsBefore = server.Hits();
  // Must be complete without a frame being stepped, because with no network reported the answer is
  // known without a request.
  Engine::Task<bool> now = connection->IsInternetCurrentlyAvailable();
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_FALSE(now.GetResult());
  EXPECT_EQ(server.Hits(), hitsBefore);

  reachability.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  // No frame runs between the change of reachability and this query, so the result of the last
  // successful check was kept while the network was away.
  EXPECT_TRUE(connection->IsInternetAvailable());
  EXPECT_TRUE(connection->IsInternetReachableViaMobileData());
  EXPECT_FALSE(connection->IsInternetReachableViaWiFi());
  reachability.Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(connection->IsInternetReachableViaWiFi());
}

// The first check uses up its three failing tries within the first second, and the next scheduled
// one is due only about 5 s after the start. The single extra hit therefore belongs to the check
// asked for here.
TEST_F(InternetConnectionFixture, ACheckOnDemandRunsAtOnceWithItsEvents) {
  server.Answer(500);
  Start();
  RunSeconds(1.0);
  server.Answer(204);
  int hitsBefore = server.Hits();
  Engine::Task<bool> now = connection->IsInternetCurrentlyAvailable();
  ASSERT_GE(RunUntil([&] { return now.IsCompleted(); }, 1.0), 0);
  EXPECT_TRUE(now.GetResult());
  EXPECT_EQ(server.Hits(), hitsBefore + 1);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(Lines(), std::vector<std::string>{kConnected});
}

TEST_F(InternetConnectionFixture, ABrokenCheckIsLoggedCountsAsFailedAndTheMonitoringGoesOn) {
  Start();
  ASSERT_GE(RunUntil([&] { return connected == 1; }, 1.0), 0);

  {
    // The override lasts to the end of the block, after which checks reach the test server again
    // and the connection returns. A URL with this scheme makes the check throw, and one logged
    // exception is enough to announce the loss.
    ScopedConnectivityHost broken("ftp://127.0.0.1");
    ASSERT_GE(RunUntil([&] { return disconnected == 1; }, 6.0), 0);
    EXPECT_EQ(capture->Count(LogType::Exception), 1u);
    RunSeconds(5.0);
    EXPECT_EQ(capture->Count(LogType::Exception), 2u) << "the loop is still checking";
  }
  ASSERT_GE(RunUntil([&] { return connected == 2; }, 6.0), 0);
  EXPECT_EQ(Lines().back(), kConnected);
}

// The clock goes back a whole day right after the start. A pause measured on it would last a day
// longer; two hits in 6 s, at the start and at about 5 s, show that it isn't.
TEST_F(InternetConnectionFixture, ADeviceClockSetBackDoesNotStretchThePauseBetweenChecks) {
  Start();
  deviceClock.AdvanceSeconds(-86400);
  RunSeconds(6.0);
  EXPECT_EQ(server.Hits(), 2);
}

TEST_F(InternetConnectionFixture, QuittingEndsTheLoopWithoutAnnouncingALostConnection) {
  Start();
  ASSERT_GE(RunUntil([&] { return connected == 1; }, 1.0), 0);
  // Its address replaces the server's only after the first success, so the next check is the one
  // left hanging.
  Vantorel::Testing::SilentLoopbackListener silent;
  ScopedConnectivityHost silentEndpoint(silent.Url());
  // Step to the next check, whose request now hangs.
  for (int i = 0; i < 6 * kFramesPerSecond && client.InFlightCount() == 0; ++i) host.StepFrame();
  ASSERT_EQ(client.InFlightCount(), 1u);

  host.Loop().NotifyQuitting();
  // Quitting has to end the hanging request itself; this waits for that in real time, without
  // stepping frames.
  EXPECT_TRUE(client.WaitUntilIdle(std::chrono::seconds(10)));
  // Twenty seconds is longer than three time-outs of 5 s, so a loop that was still running would
  // have announced the loss by now.
  host.StepFrames(20 * kFramesPerSecond);
  EXPECT_EQ(client.InFlightCount(), 0u);
  EXPECT_EQ(disconnected, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{kConnected});
}

// One answer is queued, so the first check succeeds and later requests get nothing. Counting from
// the second request, three time-outs of 5 s take 900 frames, and the upper limit allows 30 more
// for polling. Four requests in all are the one answered and three tries.
TEST_F(InternetConnectionFixture, ASilentEndpointCostsThreeTimeOutsBeforeTheLossIsAnnounced) {
  auto scripted = std::make_shared<Engine::ScriptedHttpTransport>();
  Vantorel::Testing::ScopedHttpTransport scoped(client, scripted);
  const std::string url = BrannicGames::Internet::ConnectivityCheckSettings::CheckUrl();
  scripted->QueueResponse(url, Engine::HttpResponse::FromStatus(204));
  Start();
  ASSERT_GE(RunUntil([&] { return connected == 1; }, 1.0), 0);
  // From here on nothing answers.
  ASSERT_GE(RunUntil([&] { return scripted->Sent().size() == 2; }, 6.0), 0);
  int frames = RunUntil([&] { return disconnected == 1; }, 20.0);
  EXPECT_GE(frames, 15 * kFramesPerSecond);
  EXPECT_LE(frames, 15 * kFramesPerSecond + 30) << "each try ends at its time-out, give or take a poll";
  ASSERT_EQ(scripted->Sent().size(), 4u);
  for (const auto& request : scripted->Sent()) EXPECT_EQ(request.timeout, std::chrono::seconds(5));
  EXPECT_EQ(Lines(), (std::vector<std::string>{kConnected, kDisconnected}));
}

// Twelve seconds would have held two more checks, at about 5 and 10 s, so a count still at 1 shows
// that the loop ended with its owner.
TEST_F(InternetConnectionFixture, DestroyingTheMonitorStopsItsChecks) {
  Start();
  ASSERT_GE(RunUntil([&] { return connected == 1; }, 1.0), 0);
  connection.reset();
  RunSeconds(12.0);
  EXPECT_EQ(server.Hits(), 1);
}
