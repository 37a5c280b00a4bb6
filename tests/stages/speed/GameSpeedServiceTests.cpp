/*
 * Drives the speed service on a frame loop and checks three outcomes: the engine's time scale, the
 * logged errors and the speeds it reports. The fixture creates the service on first use and
 * attaches the listener at that moment, so a test can choose the scale the service finds at
 * creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "stages/speed/GameSpeedService.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Engine::Time;
using Vantorel::GameSpeedService;

// A frame loop (the time scale is its own) at time scale 1; records every speed event.
struct GameSpeedTest : ::testing::Test {
  // The members are built before this body runs, so the host's loop already exists when the scale
  // is set.
  GameSpeedTest() { Time::SetTimeScale(1.0f); }

  GameSpeedService& Service() {
    if (!service) {
      service = std::make_unique<GameSpeedService>();
      service->OnChangeSpeed().Add([this](float speed) { events.push_back(speed); });
    }
    return *service;
  }

  Vantorel::Testing::EngineHost host;
  Engine::ScopedLogCapture log;
  std::unique_ptr<GameSpeedService> service;
  std::vector<float> events;
};

TEST_F(GameSpeedTest, NegativeAndZeroSpeedsAreRefusedWithTheirTexts) {
  const std::pair<float, const char*> table[] = {
      {-1.0f, "Game speed can't be negative, no travelling back in time."},
      {0.0f, "Don't set the speed to 0f, use Pause() instead."}};
  for (const auto& [speed, text] : table) {
    SCOPED_TRACE(speed);
    // Cleared for each row, so the exact comparison below sees only the message of this speed.
    log->Clear();
    Service().SetSpeed(speed);
    EXPECT_EQ(log->Messages(Engine::LogType::Error), std::vector<std::string>{text});
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
  EXPECT_TRUE(events.empty());
  // Unpausing returns to the remembered speed, so a stored -1 or 0 would show up here as the
  // scale.
  Service().Pause();
  Service().Unpause();
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the refused speeds were not remembered";
}

TEST_F(GameSpeedTest, PauseAndUnpauseReturnToTheLastSpeedAndReportIt) {
  Service().SetSpeed(2.0f);
  EXPECT_EQ(Time::timeScale(), 2.0f);
  Service().Pause();
  EXPECT_TRUE(Service().IsPaused());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Service().Unpause();
  EXPECT_FALSE(Service().IsPaused());
  EXPECT_EQ(Time::timeScale(), 2.0f);
  EXPECT_EQ(events, (std::vector<float>{2.0f, 2.0f, 2.0f})) << "the pause reports the speed to return to, not 0";

  Service().Pause();
  Service().SetSpeed(3.0f);
  EXPECT_EQ(Time::timeScale(), 3.0f) << "a new speed ends the pause at once";
}

TEST_F(GameSpeedTest, UnpauseWithoutASpeedRestoresTheScaleAtCreation) {
  Time::SetTimeScale(0.5f);
  // The bare call creates the service while the scale is 0.5; the 0 that follows is set without
  // going through it.
  Service();
  Time::SetTimeScale(0.0f);
  EXPECT_TRUE(Service().IsPaused()) << "paused whoever set the scale";
  Service().Unpause();
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
