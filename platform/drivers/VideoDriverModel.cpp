#include "platform/drivers/VideoDriverModel.hpp"

#include "platform/input/EventSystem.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"

namespace Engine {

VideoDriverModel VideoDriverModel::EngineDefaults() {
  VideoDriverModel model;
  model.renderWorld = &RenderWorld::Current();
  model.eventSystem = [] { return EventSystem::Current(); };
  model.windowSizeChanged = [](int width, int height) { Screen::SetWindowSize(width, height); };
  model.clipboardChanged = [](IClipboard* clipboard) { Clipboard::SetCurrent(clipboard); };
  return model;
}

}  // namespace Engine
