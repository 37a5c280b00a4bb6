// The battle screen during summon preparation, drawn through the executable's screenshot path
// (the SDL back-end offscreen) and saved as a PNG in the build tree for a person to look at: the
// shipped screen flow opens the gameplay scene (camera, arena, the room's grid), its HUD and the
// summon popup over Stage_01's first room run by the real stage controller.
#include "platform/BuildFeatures.hpp"

#ifdef VANTOREL_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::Screenshot {
namespace {

struct Rgb {
  Uint8 r = 0, g = 0, b = 0;
};

class SummonPreparationScreenshot : public ::testing::Test, public StageRun::BattleScreenRun {
 protected:
  SummonPreparationScreenshot() { Engine::StoragePaths::SetStreamingAssetsPath(Host().Content().Root()); }
  ~SummonPreparationScreenshot() override { Engine::StoragePaths::ResetStreamingAssetsPath(); }

  static Rgb PixelAt(SDL_Surface* picture, int x, int y) {
    Uint32 pixel = 0;
    SDL_LockSurface(picture);
    std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
                picture->format->BytesPerPixel);
    SDL_UnlockSurface(picture);
    Rgb rgb;
    SDL_GetRGB(pixel, picture->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
  }
  static Rgb MeanOf(SDL_Surface* picture, SDL_Rect box) {
    int r = 0, g = 0, b = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        const Rgb at = PixelAt(picture, x, y);
        r += at.r;
        g += at.g;
        b += at.b;
      }
    }
    const int count = box.w * box.h;
    return {static_cast<Uint8>(r / count), static_cast<Uint8>(g / count), static_cast<Uint8>(b / count)};
  }
  // How many pixels of a box differ from the given colour by more than a little.
  static int PixelsUnlike(SDL_Surface* picture, SDL_Rect box, Rgb colour) {
    int unlike = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        const Rgb at = PixelAt(picture, x, y);
        if (std::abs(at.r - colour.r) + std::abs(at.g - colour.g) + std::abs(at.b - colour.b) > 60) ++unlike;
      }
    }
    return unlike;
  }

};

TEST_F(SummonPreparationScreenshot, ShowsTheArenaTheGridTheHudAndThreeDrawnCardFaces) {
  std::string reason;
  auto driver = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
  if (!driver) GTEST_SKIP() << reason;

  ASSERT_TRUE(OpenUntilSummonPopup());
  Host().StepFrames(70);  // past the room counter's moment

  driver->Present();
  const std::filesystem::path file = std::filesystem::current_path() / "vantorel_summon_preparation.png";
  std::string error;
  ASSERT_TRUE(driver->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, StageRun::BattleScreenRun::kWidth);
  ASSERT_EQ(picture->h, StageRun::BattleScreenRun::kHeight);

  // The arena's field shows beside the grid, between the HUD and the popup.
  const Rgb field{125, 106, 73};
  EXPECT_LT(PixelsUnlike(picture.get(), {70, 420, 60, 120}, field), 10);
  // The grid over it: the cell left and right of the middle row tinted by side, the player's
  // (below) bluish, the enemies' (above) reddish.
  const SDL_Rect playerCell{255, 427, 30, 30};
  const SDL_Rect enemyCell{255, 327, 30, 30};
  EXPECT_GT(PixelsUnlike(picture.get(), playerCell, field), 800);
  EXPECT_GT(PixelsUnlike(picture.get(), enemyCell, field), 800);
  const Rgb player = MeanOf(picture.get(), playerCell);
  const Rgb enemy = MeanOf(picture.get(), enemyCell);
  EXPECT_GT(player.b, player.r + 20);
  EXPECT_GT(enemy.r, enemy.b + 20);
  // The stage strip at the top: slots and the marker, not the arena.
  EXPECT_GT(PixelsUnlike(picture.get(), {40, 30, 460, 90}, field), 2000);
  // Three card faces along the bottom, each with a portrait in its upper part.
  for (int x : {100, 270, 440}) {
    SCOPED_TRACE(x);
    const Rgb cardPaper{250, 245, 230};
    EXPECT_GT(PixelsUnlike(picture.get(), {x - 40, 640, 80, 70}, cardPaper), 300);
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Screenshot

#endif
