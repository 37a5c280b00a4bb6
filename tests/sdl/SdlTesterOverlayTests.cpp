// The tester panel over the SDL window: F1 opens it, and the bug report's capture is the game's
// own frame without it.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "qa_tools/QAToolsTypes.hpp"
#include "qa_tools/panel/TesterPanelHost.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/sdl/SdlFixture.hpp"

namespace {

#ifdef VANTOREL_DEV_TOOLS
using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Picture Decode(const std::string& png) {
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  return Picture(converted, SDL_FreeSurface);
}

// Pixels that differ between the two pictures inside the rectangle.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
  int differing = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 3,
                      static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 3, 3) != 0)
        ++differing;
  return differing;
}
#endif

class SdlTesterOverlayTest : public Vantorel::Testing::SdlSceneFixture {
 protected:
  SdlTesterOverlayTest() {
    Engine::StoragePaths::SetStreamingAssetsPath(VANTOREL_SDL_TEST_DATA);
    std::string reason;
    driver_ = Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen);
    if (!driver_) ADD_FAILURE() << reason;
  }
  ~SdlTesterOverlayTest() override {
    Engine::DebugOverlay::SetDrawFunction(nullptr);
    Engine::DebugOverlay::SetVisible(false);
    QATools::QAToolsRegistry::Clear();
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
  }

  std::string SaveWithOverlay() {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-overlay-shot.png";
    std::string error;
    EXPECT_TRUE(driver_->SaveScreenshot(file, error)) << error;
    std::string bytes;
    if (SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb")) {
      bytes.resize(static_cast<std::size_t>(SDL_RWsize(in)));
      SDL_RWread(in, bytes.data(), 1, bytes.size());
      SDL_RWclose(in);
    }
    std::filesystem::remove(file);
    return bytes;
  }

  std::unique_ptr<Engine::IVideoDriver> driver_;
};

}  // namespace

#ifdef VANTOREL_DEV_TOOLS
TEST_F(SdlTesterOverlayTest, TheOpenPanelShowsItsCategoriesOverTheGameAndTheCaptureLeavesItOut) {
  ASSERT_TRUE(driver_);
  BuildFrame();
  QATools::QAToolsRegistry::Clear();
  Vantorel::RegisterAllTesterActions();
  QATools::TesterPanel panel;
  Engine::DebugOverlay::SetDrawFunction([&] { QATools::DrawTesterPanel(panel); });

  // F1 opens the panel and is not handed to the game.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F1;
  key.key.keysym.scancode = SDL_SCANCODE_F1;
  SDL_PushEvent(&key);
  driver_->PumpEvents();
  ASSERT_TRUE(Engine::DebugOverlay::IsVisible());
  // ImGui lays a new window out in its first frame and shows it from the next.
  driver_->Present();
  driver_->Present();

  std::string gameOnly;
  std::string error;
  ASSERT_TRUE(Engine::ScreenCapture::CapturePng(gameOnly, error)) << error;
  ASSERT_EQ(gameOnly.substr(1, 3), "PNG");
  Picture withPanel = Decode(SaveWithOverlay());
  Picture withoutPanel = Decode(gameOnly);
  ASSERT_TRUE(withPanel && withoutPanel);
  ASSERT_EQ(withPanel->w, withoutPanel->w);
  // The panel's window opens near the top left; its category list fills its left column.
  EXPECT_GT(DifferingPixels(withPanel.get(), withoutPanel.get(), {70, 90, 140, 200}), 1000);
  // Far from it the two are the same frame.
  EXPECT_EQ(DifferingPixels(withPanel.get(), withoutPanel.get(), {0, kHeight - 150, kWidth, 150}), 0);

  SDL_PushEvent(&key);
  driver_->PumpEvents();
  EXPECT_FALSE(Engine::DebugOverlay::IsVisible());
}
#endif

TEST_F(SdlTesterOverlayTest, WithoutAWindowThereIsNothingToCapture) {
  driver_.reset();
  std::string png;
  std::string error;
  EXPECT_FALSE(Engine::ScreenCapture::CapturePng(png, error));
  EXPECT_EQ(error, "no video back-end that draws pixels is running");
}
