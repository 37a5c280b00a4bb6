#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "qa_tools/debug/DebugDrawing.hpp"
#include "qa_tools/debug/MockBehaviour.hpp"
#include "tests/support/EngineHost.hpp"

using namespace QATools;
using Vantorel::Testing::EngineHost;

namespace {

void ExpectLine(const DebugLine& line, Engine::Vector3 start, Engine::Vector3 end) {
  EXPECT_NEAR(line.start.x, start.x, 1e-5f);
  EXPECT_NEAR(line.start.y, start.y, 1e-5f);
  EXPECT_NEAR(line.end.x, end.x, 1e-5f);
  EXPECT_NEAR(line.end.y, end.y, 1e-5f);
}

}  // namespace

TEST(DebugDrawings, ShapesAreDrawnWithTheirLinesColoursAndDurations) {
  DebugDrawing::ClearLines();
  DebugDrawing::DrawArrow({2, 3}, {2, 3});
  ASSERT_EQ(DebugDrawing::Lines().size(), 3u);
  for (const DebugLine& line : DebugDrawing::Lines()) {
    ExpectLine(line, {2, 3, 0}, {2, 3, 0});
    EXPECT_EQ(line.color, DebugDrawing::DefaultColor);
    EXPECT_FLOAT_EQ(line.duration, 0.1f);
  }

  DebugDrawing::ClearLines();
  DebugDrawing::DrawCross({0, 0}, 1, DebugColor{1, 0, 0, 1}, 2, true);
  ASSERT_EQ(DebugDrawing::Lines().size(), 2u);
  ExpectLine(DebugDrawing::Lines()[0], {1, -1, 0}, {-1, 1, 0});
  ExpectLine(DebugDrawing::Lines()[1], {1, 1, 0}, {-1, -1, 0});
  EXPECT_EQ(DebugDrawing::Lines()[0].color, (DebugColor{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(DebugDrawing::Lines()[0].duration, 2);

  DebugDrawing::ClearLines();
  DebugDrawing::DrawArrow({0, 0}, {2, 0}, 0.5f);
  ExpectLine(DebugDrawing::Lines()[1], {2, 0, 0}, {2, -0.5f, 0});
  ExpectLine(DebugDrawing::Lines()[2], {2, 0, 0}, {2, 0.5f, 0});

  DebugDrawing::ClearLines();
  DebugDrawing::DrawCircle({1, 1, 5}, 2, std::nullopt, 0.1f, true);
  ASSERT_EQ(DebugDrawing::Lines().size(), 20u);
  ExpectLine(DebugDrawing::Lines()[0], {3, 1, 5}, {1 + 2 * std::cos(-0.6283185f), 1 + 2 * std::sin(-0.6283185f), 5});
  ExpectLine(DebugDrawing::Lines()[9], {1 + 2 * std::cos(-5.654867f), 1 + 2 * std::sin(-5.654867f), 5}, {3, 1, 5});
  EXPECT_FLOAT_EQ(DebugDrawing::Lines()[0].start.z, 5);
  DebugDrawing::ClearLines();
}

TEST(MockBehaviours, TheTimeScaledDelayIsTheDelayOverTheScaleRoundedHalfToEven) {
  struct Case {
    int delay;
    float scale;
    int scaled;
  } cases[] = {{1000, 2, 500}, {1000, 3, 333}, {1000, 0.5f, 2000}, {5, 2, 2}, {7, 2, 4}, {1000, 1, 1000}};
  for (const Case& c : cases) EXPECT_EQ(MockBehaviour::ScaledDelay(c.delay, c.scale), c.scaled) << c.delay << "/" << c.scale;
  EXPECT_THROW(MockBehaviour::ScaledDelay(1000, 0), std::invalid_argument);
}

TEST(MockBehaviours, CallbacksRunAfterTheirScaledDelayOrTheNextFrameAndNeverAtTimeScaleZero) {
  Engine::ScopedLogCapture log;
  EngineHost host;
  int delayed = 0, scaled = 0, nextFrame = 0, stopped = 0;
  Engine::Time::SetTimeScale(2);
  MockBehaviour::CallDelayed(100, [&] { ++delayed; });
  MockBehaviour::CallDelayWithTimeScale(100, [&] { ++scaled; });  // 50 ms of scaled time
  MockBehaviour::CallAfterNewFrame([&] { ++nextFrame; });
  host.StepFrame(0.02);  // 40 ms of scaled time
  EXPECT_EQ(nextFrame, 1);
  EXPECT_EQ(scaled, 0);
  host.StepFrame(0.02);  // 80 ms
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(delayed, 0);
  host.StepFrame(0.02);  // 120 ms
  EXPECT_EQ(delayed, 1);

  Engine::Time::SetTimeScale(0);
  MockBehaviour::CallDelayWithTimeScale(100, [&] { ++stopped; });
  EXPECT_EQ(log.Sink().Count(Engine::LogType::Exception), 1u);
  Engine::Time::SetTimeScale(1);
  host.StepFrames(10);
  EXPECT_EQ(stopped, 0);
}
