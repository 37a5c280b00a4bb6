/*
 * Holds process-wide hooks through which a video back-end and the code that wants its overlay or
 * pixels meet without knowing each other. Setters replace the stored function, and the capture
 * calls forward to it or fail with a message while none is set. Nothing here locks the shared
 * state.
 */
#include "platform/drivers/DebugOverlay.hpp"

#include <utility>

namespace Engine {
namespace {

struct OverlayState {
  std::function<void()> draw;
  bool visible = false;
  ScreenCapture::Capturer capturer;
  ScreenCapture::PixelReader pixelReader;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

}  // namespace

void DebugOverlay::SetDrawFunction(std::function<void()> draw) { State().draw = std::move(draw); }
// Returns a reference to the stored function, so a later SetDrawFunction changes what the caller
// sees. It is empty until one is set.
const std::function<void()>& DebugOverlay::DrawFunction() { return State().draw; }
bool DebugOverlay::IsVisible() { return State().visible; }
void DebugOverlay::SetVisible(bool visible) { State().visible = visible; }

void ScreenCapture::SetCapturer(Capturer capturer) { State().capturer = std::move(capturer); }

bool ScreenCapture::CapturePng(std::string& png, std::string& error) {
  // Calling an empty std::function would throw, so this case becomes an ordinary false with an
  // error text.
  if (!State().capturer) {
    error = "no video back-end that draws pixels is running";
    return false;
  }
  return State().capturer(png, error);
}

}  // namespace Engine

namespace Engine {

void ScreenCapture::SetPixelReader(PixelReader reader) { State().pixelReader = std::move(reader); }

bool ScreenCapture::ReadPixels(ArgbImage& image, std::string& error) {
  if (!State().pixelReader) {
    error = "no video back-end that draws pixels is running";
    return false;
  }
  return State().pixelReader(image, error);
}

}  // namespace Engine
