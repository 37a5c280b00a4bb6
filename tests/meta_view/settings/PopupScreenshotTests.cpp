// The settings and pause popups drawn offscreen, as `--screenshot` draws a frame, and read back
// from the PNG: the colours of their panel and buttons where the layout puts them. The pictures
// stay beside the test program for a person to look at.

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Screen.hpp"
#include "tests/meta_view/settings/PopupBed.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

struct Rgb {
  int r, g, b;
};

class PopupPicture : public PopupBed {
 protected:
  // The frame now on screen, saved as <name>.png in the working folder and loaded back.
  void Shoot(const std::string& name) {
    std::string reason;
    driver = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
    ASSERT_TRUE(driver) << reason;
    bed.host->StepFrame();
    file = std::filesystem::current_path() / (name + ".png");
    std::string error;
    ASSERT_TRUE(driver->SaveScreenshot(file, error)) << error;
    picture.reset(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);
  }
  Rgb Pixel(int x, int y) const {
    SDL_LockSurface(picture.get());
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
                picture->format->BytesPerPixel);
    SDL_UnlockSurface(picture.get());
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, picture->format, &r, &g, &b);
    return {r, g, b};
  }
  // Every pixel of the square of side 2 × half around (x, y) is near the colour.
  ::testing::AssertionResult RegionIs(int x, int y, int half, Rgb expected) const {
    for (int dy = -half; dy <= half; ++dy) {
      for (int dx = -half; dx <= half; ++dx) {
        Rgb got = Pixel(x + dx, y + dy);
        if (std::abs(got.r - expected.r) > 8 || std::abs(got.g - expected.g) > 8 || std::abs(got.b - expected.b) > 8) {
          return ::testing::AssertionFailure() << "(" << x + dx << ", " << y + dy << ") is " << got.r << "," << got.g
                                               << "," << got.b;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<Engine::IVideoDriver> driver;
  std::filesystem::path file;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture{nullptr, SDL_FreeSurface};
};

// The canvas is 1080 × 1920 drawn at half size: the panel's left edge is at x 45.
constexpr Rgb kPanel{31, 42, 68};

TEST_F(PopupPicture, TheSettingsPopupShowsItsPanelAndTheRedCloseButtonTopRight) {
  Open("SettingsPopup");
  Shoot("meta_view_SettingsPopup");
  EXPECT_TRUE(RegionIs(55, 480, 4, kPanel));
  EXPECT_TRUE(RegionIs(431, 197, 2, {239, 75, 73})) << "the close button's corner";
  // Outside the panel the dim covers the screen.
  EXPECT_LT(Pixel(20, 20).r + Pixel(20, 20).g + Pixel(20, 20).b, 60);
}

TEST_F(PopupPicture, ThePausePopupShowsResumeAndLeaveAtTheBottom) {
  Open("PausePopup");
  Shoot("meta_view_PausePopup");
  EXPECT_TRUE(RegionIs(55, 480, 4, kPanel));
  EXPECT_TRUE(RegionIs(85, 785, 6, {47, 158, 68})) << "resume, left of its label";
  EXPECT_TRUE(RegionIs(462, 785, 4, {201, 42, 42})) << "leave, right of its label";
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens

#endif
