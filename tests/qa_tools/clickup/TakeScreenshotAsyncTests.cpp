// The bug-report page's second capture: a read-back of the game's frame, given as PNG bytes a
// frame later, or nothing with one info line when the read-back fails.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "qa_tools/clickup/ClickUpTool.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using QATools::ClickUp::ClickUpTool;

struct TakeScreenshotAsyncTest : ::testing::Test {
  ~TakeScreenshotAsyncTest() override { Engine::ScreenCapture::SetPixelReader(nullptr); }
  Vantorel::Testing::EngineHost host;
};

TEST_F(TakeScreenshotAsyncTest, TheFrameReadBackAtTheEndOfAFrameIsGivenAsPngAtTheEndOfTheNext) {
  std::vector<int64_t> readInFrames;
  Engine::ScreenCapture::SetPixelReader([&](Engine::ArgbImage& image, std::string&) {
    readInFrames.push_back(Engine::Time::frameCount());
    image = {2, 1, {0xFFFF0000, 0xFF0000FF}};
    return true;
  });
  auto shot = ClickUpTool::TakeScreenshotAsync();
  EXPECT_FALSE(shot.IsCompleted());
  host.StepFrame();
  EXPECT_EQ(readInFrames.size(), 1U);
  EXPECT_FALSE(shot.IsCompleted());
  host.StepFrame();
  ASSERT_TRUE(shot.IsCompleted());
  const std::optional<std::string> png = shot.GetResult();
  ASSERT_TRUE(png);
  EXPECT_EQ(*png, Engine::EncodePng({2, 1, {0xFFFF0000, 0xFF0000FF}}));
  EXPECT_EQ(readInFrames.size(), 1U);
}

TEST_F(TakeScreenshotAsyncTest, AFailedReadBackLogsTheInfoLineAndGivesNone) {
  for (bool withReader : {true, false}) {
    SCOPED_TRACE(withReader);
    Engine::ScreenCapture::SetPixelReader(nullptr);
    if (withReader) {
      Engine::ScreenCapture::SetPixelReader([](Engine::ArgbImage&, std::string& error) {
        error = "the device was lost";
        return false;
      });
    }
    Engine::ScopedLogCapture log;
    auto shot = ClickUpTool::TakeScreenshotAsync();
    host.StepFrames(2);
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_FALSE(shot.GetResult().has_value());
    EXPECT_EQ(log->Messages(Engine::LogType::Log), (std::vector<std::string>{"GPU readback error detected."}));
    EXPECT_TRUE(log->Messages(Engine::LogType::Error).empty());
  }
}

}  // namespace
