/*
 * Ties a video driver to the engine's shared services by filling each slot of the model with a
 * forwarding function. A VideoRequest calls this for its default model, so it runs for each
 * request built without one.
 */
#include "platform/drivers/VideoDriverModel.hpp"

#include "platform/input/EventSystem.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"

#include <utility>

namespace Engine {

VideoDriverModel VideoDriverModel::EngineDefaults() {
  VideoDriverModel model;
  // The world's address is taken once, here, while the event system below is looked up again at
  // each call.
  model.renderWorld = &RenderWorld::Current();
  model.eventSystem = [] { return EventSystem::Current(); };
  model.windowSizeChanged = [](int width, int height) { Screen::SetWindowSize(width, height); };
  model.clipboardChanged = [](IClipboard* clipboard) { Clipboard::SetCurrent(clipboard); };
  model.captureChanged = [](ScreenCapture::Capturer capturer, ScreenCapture::PixelReader reader) {
    ScreenCapture::SetCapturer(std::move(capturer));
    ScreenCapture::SetPixelReader(std::move(reader));
  };
  model.textLayoutChanged = [](TextMeshLayout::Layouter layouter) { TextMeshLayout::SetLayouter(std::move(layouter)); };
  model.screenSleepChanged = [](ScreenSleep::Applier applier) { ScreenSleep::SetApplier(std::move(applier)); };
  return model;
}

}  // namespace Engine
