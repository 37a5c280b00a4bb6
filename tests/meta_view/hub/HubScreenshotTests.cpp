// The hub as a player sees it: "HubScreen" drawn offscreen by the SDL back-end, the way the
// executable's --screenshot draws its last frame, saved as hub_screen.png in the test's working
// folder, and checked by regions: the bars, the balances, the buttons and a badge.

#include <gtest/gtest.h>

#if VANTOREL_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/cards/EmptyCardService.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

struct Rgb {
  int r, g, b;
};

class HubScreenshotTest : public MetaViewFixture {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  HubScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Screen::SetResolution(kWidth, kHeight);
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    std::string reason;
    driver_ = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
    if (!driver_) ADD_FAILURE() << reason;
    if (driver_) hook_ = host.Loop().AddHook(Engine::FramePhase::Render, [this] { driver_->Present(); });
    ServiceLocator::GameServices::RegisterService<ICardService>(std::make_shared<EmptyCardService>());
    auto prices = std::make_shared<GachaTests::FakeRemoteConfig>();
    prices->values["GachaRemoteConfig"] = R"({"GachaNameToConfigDict": {"Standard": {
      "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 1},
      "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}})";
    ServiceLocator::GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(prices);
  }
  ~HubScreenshotTest() override {
    if (driver_) host.Loop().RemoveHook(hook_);
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
    Engine::Screen::Reset();
  }

  Rgb PixelAt(int x, int y) const {
    Uint32 pixel = 0;
    const SDL_Surface* surface = picture_.get();
    std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
  }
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
  void Shoot(const std::filesystem::path& file) {
    std::string error;
    ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
    picture_.reset(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(picture_) << IMG_GetError();
    ASSERT_EQ(picture_->w, kWidth);
    ASSERT_EQ(picture_->h, kHeight);
  }

  std::unique_ptr<Engine::IVideoDriver> driver_;
  Engine::HookId hook_{};
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture_{nullptr, SDL_FreeSurface};
};

TEST_F(HubScreenshotTest, TheHubPanelShowsItsBarsBalancesButtonsAndTheGachaBadge) {
  ASSERT_TRUE(driver_);
  credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}, {"Energy", 30}};
  Start();
  Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
  Settle();
  host.StepFrames(10);
  ASSERT_EQ(View::HUB::HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
  Shoot(std::filesystem::current_path() / "hub_screen.png");

  const Rgb bar{0x14, 0x20, 0x3a};
  const Rgb map{0x2a, 0x4d, 0x3a};
  const Rgb gold{0xf2, 0xb8, 0x4b};
  const Rgb button{0x2c, 0x3f, 0x66};
  const Rgb badge{0xe8, 0x40, 0x3a};
  const Rgb balanceText{0xff, 0xf3, 0xd6};
  // The top bar over the map, and the map between the bars.
  EXPECT_TRUE(Near(PixelAt(270, 4), bar)) << "top bar";
  EXPECT_TRUE(Near(PixelAt(8, 300), map)) << "map";
  // Each balance pill has its icon and its number's light pixels.
  EXPECT_GT(CountNear(24, 26, 62, 60, balanceText, 255) - CountNear(24, 26, 62, 60, Rgb{0x0b, 0x14, 0x24}, 10), 200)
      << "coin icon";
  EXPECT_GT(CountNear(70, 20, 158, 66, balanceText), 40) << "soft-currency balance text";
  EXPECT_GT(CountNear(224, 20, 312, 66, balanceText), 20) << "hard-currency balance text";
  // The play button in gold with its dark label, and the chapter plate above it.
  EXPECT_GT(CountNear(160, 745, 410, 825, gold), 8000) << "play button";
  EXPECT_GT(CountNear(250, 760, 350, 810, Rgb{0x10, 0x18, 0x28}, 60), 100) << "play label";
  // The bottom bar's five buttons, and the gacha badge (250 hard currency pays the box).
  for (int x : {56, 163, 270, 377, 484}) {
    EXPECT_TRUE(Near(PixelAt(x - 44, 860), button)) << "bottom button at " << x;
  }
  EXPECT_GT(CountNear(400, 858, 424, 882, badge), 150) << "gacha badge";
  EXPECT_LT(CountNear(186, 858, 210, 882, badge), 10) << "no card can progress: no cards badge";
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView

#endif  // VANTOREL_HAS_SDL
