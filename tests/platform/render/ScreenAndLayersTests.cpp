/*
 * Checks two pieces of global render state: the game's screen within its window, and the ordered
 * table of sorting layers. Both are reached through static functions and outlive a single test, so
 * the fixture resets them before and after each one. Refused values throw std::invalid_argument,
 * and the tests then read the state again to see that it holds what it held before.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"

using Engine::Rect;
using Engine::Screen;
using Engine::ScreenOrientation;
using Engine::SortingLayers;

namespace {

class ScreenAndLayers : public ::testing::Test {
 protected:
  ScreenAndLayers() {
    Screen::Reset();
    SortingLayers::Reset();
  }
  ~ScreenAndLayers() override {
    // Reset again on the way out, so a size or layer list set here does not reach tests of other
    // fixtures in the same process.
    Screen::Reset();
    SortingLayers::Reset();
  }
};

}  // namespace

TEST_F(ScreenAndLayers, TheScreenIsAPortraitDesktopWindowWhoseSafeAreaFollowsItsSizeUntilSet) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_FALSE(Screen::isMobilePlatform());
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));

  // Wider than high, so the orientation taken from the size turns to landscape and the safe area
  // grows along.
  Screen::SetResolution(1280, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));

  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  Screen::SetSafeArea({40, 0, 1200, 720});
  Screen::SetMobilePlatform(true);
  // One pixel wider, to show that a size change leaves an orientation and a safe area alone once
  // they have been set by hand.
  Screen::SetResolution(1281, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 1200, 720}));
  EXPECT_TRUE(Screen::isMobilePlatform());

  EXPECT_THROW(Screen::SetResolution(0, 720), std::invalid_argument);
  EXPECT_THROW(Screen::SetResolution(720, -1), std::invalid_argument);
  EXPECT_EQ(Screen::width(), 1281) << "a refused size changes nothing";
}

// The game's width is the height x 3/4 rounded down, at most the window's width and at least 1.
// The left bar is half the spare width rounded down: 900 - 525 = 375 gives 187, leaving 188 on the
// right. For 3 x 1, 0.75 rounds down to 0 and is raised to 1, with (3 - 1) / 2 = 1 on the left.
TEST_F(ScreenAndLayers, AWindowWiderThanATabletUprightShowsTheGameInACentredColumn) {
  struct Case {
    int width, height;
    Rect game;  // in the window's pixels
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},        // a phone: the whole window
      {1080, 2340, {0, 0, 1080, 2340}},    // a tall phone
      {768, 1024, {0, 0, 768, 1024}},      // exactly 3:4
      {700, 1000, {0, 0, 700, 1000}},
      {900, 700, {187, 0, 525, 700}},      // landscape: 525 = 700 x 3/4, centred
      {1000, 1000, {125, 0, 750, 1000}},
      {769, 1024, {0, 0, 768, 1024}},      // one pixel too wide: the spare pixel is a bar
      {3, 1, {1, 0, 1, 1}},                // never narrower than a pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Screen::SetWindowSize(c.width, c.height);
    EXPECT_EQ(Screen::windowWidth(), c.width);
    EXPECT_EQ(Screen::windowHeight(), c.height);
    EXPECT_EQ(Screen::viewport(), c.game);
    EXPECT_EQ(Screen::width(), static_cast<int>(c.game.width));
    EXPECT_EQ(Screen::height(), static_cast<int>(c.game.height));
    // The orientation comes from the game's column, not the window: 900 x 700 is portrait because
    // 525 < 700, and a square 1 x 1 counts as portrait too.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, c.game.width, c.game.height})) << "the safe area is the game's screen";
  }

  // A window point is a screen point shifted by the column's place; the bars show no game.
  Screen::SetWindowSize(900, 700);
  EXPECT_EQ(Screen::WindowToScreen({187, 10}), (Engine::Vector2{0, 10}));
  EXPECT_EQ(Screen::WindowToScreen({711.5f, 699}), (Engine::Vector2{524.5f, 699}));
  EXPECT_TRUE(Screen::ShowsGameAt({187, 0}));
  EXPECT_TRUE(Screen::ShowsGameAt({711.5f, 699.5f}));
  // The column covers 187 up to but not including 712 (187 + 525), so 711.5 still shows the game
  // while 712 is in the right bar.
  EXPECT_FALSE(Screen::ShowsGameAt({186.5f, 350}));
  EXPECT_FALSE(Screen::ShowsGameAt({712, 350}));

  EXPECT_THROW(Screen::SetWindowSize(0, 700), std::invalid_argument);
  EXPECT_EQ(Screen::width(), 525) << "a refused size changes nothing";
  // A screen set directly (a test, a device the game fills) is the whole window again.
  Screen::SetResolution(1280, 720);
  EXPECT_EQ(Screen::viewport(), (Rect{0, 0, 1280, 720}));
  // No offset is left over from the 900 x 700 window, so a point maps to itself.
  EXPECT_EQ(Screen::WindowToScreen({5, 6}), (Engine::Vector2{5, 6}));
}

TEST_F(ScreenAndLayers, LayersAreLookedUpByNameWithDefaultFirstAndAnUnknownNameWarnedOnce) {
  SortingLayers::SetLayers({"Board", "Units"});
  // "Default" is put in front when the list leaves it out, which shifts Board to 1 and Units to 2.
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Board", "Units"}));
  EXPECT_EQ(SortingLayers::NameToIndex("Default"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Units"), 2);

  Engine::ScopedLogCapture log;
  EXPECT_EQ(SortingLayers::NameToIndex("Unit"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Unit"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Effects"), 0);
  // Three failed lookups but two distinct names: the second "Unit" adds no warning. All three fall
  // back to index 0.
  EXPECT_EQ(log->Count(Engine::LogType::Warning), 2U);

  // Naming "Default" after another layer is refused, as index 0 is kept for it; repeated and empty
  // names are refused as well.
  EXPECT_THROW(SortingLayers::SetLayers({"Board", "Default"}), std::invalid_argument);
  EXPECT_THROW(SortingLayers::SetLayers({"Board", "Board"}), std::invalid_argument);
  EXPECT_THROW(SortingLayers::SetLayers({""}), std::invalid_argument);
  EXPECT_EQ(SortingLayers::NameToIndex("Units"), 2) << "a refused list changes nothing";
}
