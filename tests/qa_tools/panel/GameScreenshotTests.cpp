#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "qa_tools/console/DebugComponent.hpp"
#include "qa_tools/panel/GameScreenshot.hpp"
#include "tests/support/EngineHost.hpp"

using Vantorel::Testing::EngineHost;

TEST(GameScreenshot, TheCaptureAtTheEndOfTheFrameShowsNoObjectMarkedForDebugging) {
  EngineHost host;
  Engine::GameObject* plain = host.Scenes().CreateGameObject("plain");
  Engine::GameObject* marked = host.Scenes().CreateGameObject("marked");
  // The marker removes its object at the end of the frame it was added in: whatever state it is
  // in then, the captured frame must not show it.
  marked->AddComponent<QATools::DebugComponent>();
  Engine::Ref<Engine::GameObject> markedRef(marked);
  bool markedShownInCapture = true, plainShownInCapture = false;
  Engine::ScreenCapture::SetCapturer([&](std::string& png, std::string&) {
    markedShownInCapture = markedRef && markedRef->activeSelf();
    plainShownInCapture = plain->activeSelf();
    png = "\x89PNG";
    return true;
  });
  Engine::Task<std::string> shot = QATools::TakeGameScreenshot();
  host.StepFrames(3);
  ASSERT_TRUE(shot.IsCompleted());
  EXPECT_EQ(shot.GetResult(), "\x89PNG");
  EXPECT_FALSE(markedShownInCapture);
  EXPECT_TRUE(plainShownInCapture);

  Engine::ScreenCapture::SetCapturer(nullptr);
  Engine::Task<std::string> failed = QATools::TakeGameScreenshot();
  host.StepFrames(3);
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
}
