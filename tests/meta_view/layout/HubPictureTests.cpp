// The hub drawn offscreen by the SDL back-end in windows of several shapes, as a player's
// resized window shows it, saved as hub_<width>x<height>.png beside the test program for a
// person to look at. A window wider than the game shows it between plain bars, and a click at
// a button's pixel of the window still presses that button.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/meta_view/support/OffscreenScreenshot.hpp"
#include "tests/support/layout/WindowShapes.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

class HubPictureTest : public MetaViewFixture, public ::testing::WithParamInterface<WindowShape> {
 protected:
  HubPictureTest() {
    RegisterHubStandIns();
    credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}, {"Energy", 30}};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    std::string reason;
    driver = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
    if (!driver) return;
    // The driver's only window, resized as a player drags its corner.
    for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    if (window) SDL_SetWindowSize(window, GetParam().width, GetParam().height);
    driver->PumpEvents();
    hook = host.Loop().AddHook(Engine::FramePhase::Render, [this] { driver->Present(); });
  }
  ~HubPictureTest() override {
    if (driver) host.Loop().RemoveHook(hook);
    driver.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
    Engine::Screen::Reset();
  }

  static Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
  }

  // A left click at a pixel of the window (origin upper-left), as SDL reports the mouse.
  void ClickWindowAt(SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.windowID = SDL_GetWindowID(window);
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = at.x;
      event.button.y = at.y;
      SDL_PushEvent(&event);
      driver->PumpEvents();
      host.StepFrame();
    }
  }

  std::unique_ptr<Engine::IVideoDriver> driver;
  SDL_Window* window = nullptr;
  Engine::HookId hook{};
};

TEST_P(HubPictureTest, TheHubFillsTheGamesPartOfTheWindowAndBarsTheRest) {
  if (!driver) GTEST_SKIP() << "no SDL video here";
  ASSERT_TRUE(window);
  const WindowShape shape = GetParam();
  ASSERT_EQ(Engine::Screen::windowWidth(), shape.width);
  ASSERT_EQ(Engine::Screen::windowHeight(), shape.height);
  Start();
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  host.StepFrames(10);
  const std::string name = "hub_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png";
  const std::filesystem::path file = std::filesystem::current_path() / name;
  std::string error;
  ASSERT_TRUE(driver->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, shape.width);
  ASSERT_EQ(picture->h, shape.height);

  // The top bar spans the game's part of the window, left edge to right edge.
  const Engine::Rect game = Engine::Screen::viewport();
  const Rgb bar{0x14, 0x20, 0x3a};
  const int left = static_cast<int>(game.x), right = static_cast<int>(game.xMax()) - 1;
  EXPECT_TRUE(OffscreenScreenshot::Near(PixelAt(picture.get(), left + 2, 4), bar)) << "top bar at the left";
  EXPECT_TRUE(OffscreenScreenshot::Near(PixelAt(picture.get(), right - 2, 4), bar)) << "top bar at the right";
  // Beside it, where the window is wider than the game, plain black bars.
  if (left > 0) {
    for (int y : {4, shape.height / 2, shape.height - 4}) {
      EXPECT_TRUE(OffscreenScreenshot::Near(PixelAt(picture.get(), left / 2, y), Rgb{0, 0, 0}, 2)) << "left bar at " << y;
      EXPECT_TRUE(OffscreenScreenshot::Near(PixelAt(picture.get(), shape.width - 1 - left / 2, y), Rgb{0, 0, 0}, 2))
          << "right bar at " << y;
    }
  }
}

TEST_P(HubPictureTest, AClickAtTheStagesButtonsPixelOfTheWindowOpensTheStageList) {
  if (!driver) GTEST_SKIP() << "no SDL video here";
  ASSERT_TRUE(window);
  Start();
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  host.StepFrames(10);
  Engine::Button* stages = nullptr;
  for (auto* button : host.Scenes().FindObjectsOfType<Engine::Button>()) {
    if (button->name() == "StagesButton") stages = button;
  }
  ASSERT_TRUE(stages);
  // The button's middle on the game's screen, then in the window's pixels.
  const Engine::Rect rect = stages->GetComponent<Engine::RectTransform>()->ScreenRect();
  const Engine::Rect game = Engine::Screen::viewport();
  const SDL_Point at{static_cast<int>(game.x + rect.center().x),
                     Engine::Screen::windowHeight() - static_cast<int>(game.y + rect.center().y)};
  // On a bar beside the game, the same height: nothing happens.
  if (game.x >= 2) {
    ClickWindowAt({static_cast<int>(game.x) / 2, at.y});
    host.StepFrames(2);
    EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
  }
  ClickWindowAt(at);
  host.StepFrames(2);
  EXPECT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("StageSelectScreen"));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HubPictureTest, ::testing::ValuesIn(kWindowShapes), ShapeName);

}  // namespace
}  // namespace Vantorel::Testing::MetaView

#endif  // VANTOREL_HAS_SDL
