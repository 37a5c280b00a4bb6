/*
 * Renders the host's frames through an offscreen SDL video driver and lets a test check the
 * colours of the result. The constructor sets up the screen and driver and hooks presenting into
 * the render phase, so frames must be stepped before Shoot has something to save. Shoot writes the
 * picture to a file and loads it back, and the pixel checks read that loaded copy. The destructor
 * undoes the hook, the path and the resolution.
 */
#pragma once

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::MetaView {

struct Rgb {
  int r, g, b;
};

// The frames of the host drawn by the SDL back-end offscreen, as the executable's --screenshot
// draws its last frame, on a 540 x 960 screen; Shoot saves the last one and reads it back for
// checks by region.
class OffscreenScreenshot {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  explicit OffscreenScreenshot(EngineHost& host) : host_(host) {
    // Must be set before the driver is created, so that SDL picks the offscreen back-end. It
    // replaces an existing value and stays set after this object is gone.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Screen::SetResolution(kWidth, kHeight);
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    std::string reason;
    driver_ = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
    // Records a failure without leaving the constructor, so a test should check Ready before it
    // calls Shoot, which uses the driver unchecked.
    if (!driver_) ADD_FAILURE() << reason;
    if (driver_) hook_ = host_.Loop().AddHook(Engine::FramePhase::Render, [this] { driver_->Present(); });
  }
  ~OffscreenScreenshot() {
    // The hook calls through driver_, so it is removed before the driver is destroyed.
    if (driver_) host_.Loop().RemoveHook(hook_);
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
    Engine::Screen::Reset();
  }
  // The hook captures this object's address, so a copy would share a hook it does not own.
  OffscreenScreenshot(const OffscreenScreenshot&) = delete;
  OffscreenScreenshot& operator=(const OffscreenScreenshot&) = delete;

  bool Ready() const { return driver_ != nullptr; }

  void Shoot(const std::filesystem::path& file) {
    std::string error;
    ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
    picture_.reset(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(picture_) << IMG_GetError();
    ASSERT_EQ(picture_->w, kWidth);
    ASSERT_EQ(picture_->h, kHeight);
  }
  // Needs a successful Shoot first and coordinates inside the picture, as neither is checked. Rows
  // are stepped by pitch because they may be padded: with a pitch of 1620 and 3 bytes per pixel, x
  // = 2, y = 1 is at byte 1626.
  Rgb PixelAt(int x, int y) const {
    Uint32 pixel = 0;
    const SDL_Surface* surface = picture_.get();
    std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
  }
  // Compares channel by channel with the limit included: at tolerance 24, 100 matches 124 but not
  // 125.
  static bool Near(Rgb a, Rgb b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // How many pixels of the rectangle are close to the colour.
  int CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 40) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += Near(PixelAt(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
  }

 private:
  // Not owned; the host must outlive this object, whose destructor still uses its loop.
  EngineHost& host_;
  std::unique_ptr<Engine::IVideoDriver> driver_;
  Engine::HookId hook_{};
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture_{nullptr, SDL_FreeSurface};
};

}  // namespace Vantorel::Testing::MetaView

#endif  // VANTOREL_HAS_SDL
