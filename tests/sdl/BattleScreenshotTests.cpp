// A fight of the game's content drawn offscreen by the SDL back-end, as `--screenshot` draws
// the executable's last frame: the pictures stay in the test's working folder
// (battle-fight-1.png, battle-fight-2.png) for a person to look at, and the test checks regions
// of them.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "battle_view/units/BoardUnitView.hpp"
#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/WorldText.hpp"
#include "tests/support/battle/ShownFight.hpp"

namespace {

using Vantorel::Testing::ShownFight;

// The fixture sets the screen to this size. kHeight also turns draw-list heights into picture
// rows, which needs one picture pixel for each draw-list unit.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A point outside the picture gives black instead of a read past the pixel buffer.
SDL_Color PixelAt(SDL_Surface& picture, int x, int y) {
  SDL_Color color{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) return color;
  SDL_LockSurface(&picture);
  Uint32 pixel = 0;
  // Rows lie `pitch` bytes apart, which can be more than width times pixel size. Only the bytes of
  // one pixel are copied, so a 3-byte layout leaves the rest of `pixel` zero.
  std::memcpy(&pixel, static_cast<Uint8*>(picture.pixels) + y * picture.pitch + x * picture.format->BytesPerPixel,
              picture.format->BytesPerPixel);
  SDL_UnlockSurface(&picture);
  SDL_GetRGB(pixel, picture.format, &color.r, &color.g, &color.b);
  return color;
}

// The channel differences are summed and alpha is ignored: (10, 10, 10) against (30, 30, 30) gives
// exactly 60 and still counts as the same colour.
bool Differs(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; }

// Whether any pixel of the draw-list rectangle (y up from the bottom) differs from the background.
bool AnyPixelDiffers(SDL_Surface& picture, const Engine::Rect& rect, SDL_Color background) {
  // Every second row and column is sampled, about a quarter of the pixels. An empty rectangle runs
  // no pass and gives false.
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); y += 2) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); x += 2) {
      // Picture rows count down from the top, so y = 0 reads row 959 and y = 959 reads row 0.
      if (Differs(PixelAt(picture, x, kHeight - 1 - y), background)) return true;
    }
  }
  return false;
}

// The upright box around the quad's corners; for a rotated quad it also takes in points outside
// the quad.
Engine::Rect BoundsOf(const Engine::DrawCommand& command) {
  float minX = command.corners[0].x, maxX = minX, minY = command.corners[0].y, maxY = minY;
  for (const auto& corner : command.corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

class BattleScreenshotTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so `fight_` already exists when the resolution is
  // set.
  BattleScreenshotTest() { Engine::Screen::SetResolution(kWidth, kHeight); }
  ~BattleScreenshotTest() override { Engine::Screen::Reset(); }

  Picture Shoot(Engine::IVideoDriver& driver, const std::string& name) {
    const std::filesystem::path file = std::filesystem::current_path() / name;
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value. If no picture can be loaded,
    // the result is null and the caller's assertion ends the test.
    EXPECT_TRUE(driver.SaveScreenshot(file, error)) << error;
    return Picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  }

  // The poses the units stand in now: the animations on their skeletons' first track.
  std::set<std::string> Poses() const {
    // A set counts units that share an animation once, so a size of 2 means two different names.
    // Units without a skeleton, a state or a current entry are left out.
    std::set<std::string> poses;
    for (const auto& unit : fight_.Units()) {
      auto* skeleton = unit.Get() ? unit.Get()->GetComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
      auto entry = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
      if (entry) poses.insert(entry->AnimationName());
    }
    return poses;
  }

  static const Engine::DrawCommand* AToast(const Engine::DrawList& list) {
    for (const auto& command : list.Commands()) {
      // A text without a source is passed over, as dynamic_cast of null gives null. The returned
      // pointer points into the list and is good only as long as its commands are.
      if (command.kind == Engine::DrawKind::Text && dynamic_cast<const Engine::WorldText*>(command.source)) return &command;
    }
    return nullptr;
  }

  ShownFight fight_{true};
};

}  // namespace

TEST_F(BattleScreenshotTest, AFightShowsUnitsInDifferentPosesAndADamageToast) {
  std::string reason;
  auto driver = Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen);
  ASSERT_TRUE(driver) << reason;

  // Into the fight until a damage toast stands over a unit.
  const int frames = fight_.Host().StepUntil([] { return AToast(Engine::RenderWorld::Current().LastFrame()) != nullptr; }, 900);
  // A negative count means that the 900 frames, 15 s at 60 a second, ran out before a toast
  // appeared.
  ASSERT_GE(frames, 0) << "no toast within 15 s of the fight";
  fight_.Host().StepFrames(3);
  for (const char* name : {"battle-fight-1.png", "battle-fight-2.png"}) {
    SCOPED_TRACE(name);
    // No frame is stepped between taking this list and saving the picture, so both show the same
    // moment.
    const Engine::DrawList& list = Engine::RenderWorld::Current().LastFrame();
    EXPECT_GE(Poses().size(), 2U) << "every unit stands in the same pose";
    Picture picture = Shoot(*driver, name);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->w, kWidth);
    const SDL_Color background = PixelAt(*picture, 2, 2);

    // Each skeleton's body (its second slot) is drawn where the draw list puts it.
    int units = 0, seen = 0;
    for (const auto& unit : fight_.Units()) {
      auto* skeleton = unit.Get() ? unit.Get()->GetComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
      if (!skeleton || !unit.Get()->gameObject().activeInHierarchy()) continue;
      int slot = 0;
      for (const auto& command : list.Commands()) {
        // `slot` goes up only for commands of this skeleton: the first is compared as 0 and
        // skipped, the second as 1 and examined, later ones skipped again.
        if (command.source != skeleton || slot++ != 1) continue;
        ++units;
        if (AnyPixelDiffers(*picture, BoundsOf(command), background)) ++seen;
      }
    }
    // Without this check, a list holding no bodies would pass the next one as 0 == 0.
    EXPECT_GT(units, 0);
    EXPECT_EQ(seen, units);

    const Engine::DrawCommand* toast = AToast(list);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(AnyPixelDiffers(*picture, toast->rect, background)) << "the toast's text left no pixels";
    // Stepping draws new frames, so it comes after the last use of `list` and `toast`. The second
    // pass looks up both again, and a toast must be showing then too.
    fight_.Host().StepFrames(20);
  }
}
