#include <string>
#include <utility>

#include "platform/async/Async.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/PngEncoding.hpp"
#include "qa_tools/clickup/ClickUpTool.hpp"

namespace QATools::ClickUp {

Engine::Task<std::optional<std::string>> ClickUpTool::TakeScreenshotAsync() {
  co_await Engine::Async::WaitForEndOfFrame();
  // The read-back is asked for once the frame is drawn and collected a frame later.
  Engine::ArgbImage image;
  std::string error;
  const bool readBack = Engine::ScreenCapture::ReadPixels(image, error);
  co_await Engine::Async::WaitForEndOfFrame();
  if (!readBack) {
    Engine::Log::Info("GPU readback error detected.");
    co_return std::nullopt;
  }
  co_return Engine::EncodePng(image);
}

}  // namespace QATools::ClickUp
