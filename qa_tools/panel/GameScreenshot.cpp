/*
 * Hides the marked objects, waits for a frame to end, captures, waits once more, and then shows
 * again exactly what it hid.
 */
#include "qa_tools/panel/GameScreenshot.hpp"

#include <stdexcept>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "qa_tools/console/DebugComponent.hpp"

namespace QATools {

Engine::Task<std::string> TakeGameScreenshot() {
  std::vector<Engine::Ref<Engine::GameObject>> hidden;
  if (auto* scenes = Engine::SceneManager::Current()) {
    for (DebugComponent* marker : scenes->FindObjectsOfType<DebugComponent>()) {
      Engine::GameObject& object = marker->gameObject();
      // Objects that are already inactive are not recorded, so the restore step cannot switch them
      // on.
      if (!object.activeSelf()) continue;
      object.SetActive(false);
      hidden.emplace_back(&object);
    }
  }
  co_await Engine::Async::WaitForEndOfFrame();
  std::string png;
  std::string error;
  const bool captured = Engine::ScreenCapture::CapturePng(png, error);
  co_await Engine::Async::WaitForEndOfFrame();
  for (auto& object : hidden)
    if (object) object->SetActive(true);
  // Thrown only after the objects are back, so a failed capture does not leave them hidden.
  if (!captured) throw std::runtime_error("Could not take the screenshot: " + error);
  co_return png;
}

}  // namespace QATools
