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

  Screen::SetResolution(1280, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));

  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  Screen::SetSafeArea({40, 0, 1200, 720});
  Screen::SetMobilePlatform(true);
  Screen::SetResolution(1281, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 1200, 720}));
  EXPECT_TRUE(Screen::isMobilePlatform());

  EXPECT_THROW(Screen::SetResolution(0, 720), std::invalid_argument);
  EXPECT_THROW(Screen::SetResolution(720, -1), std::invalid_argument);
  EXPECT_EQ(Screen::width(), 1281) << "a refused size changes nothing";
}

TEST_F(ScreenAndLayers, LayersAreLookedUpByNameWithDefaultFirstAndAnUnknownNameWarnedOnce) {
  SortingLayers::SetLayers({"Board", "Units"});
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Board", "Units"}));
  EXPECT_EQ(SortingLayers::NameToIndex("Default"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Units"), 2);

  Engine::ScopedLogCapture log;
  EXPECT_EQ(SortingLayers::NameToIndex("Unit"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Unit"), 0);
  EXPECT_EQ(SortingLayers::NameToIndex("Effects"), 0);
  EXPECT_EQ(log->Count(Engine::LogType::Warning), 2U);

  EXPECT_THROW(SortingLayers::SetLayers({"Board", "Default"}), std::invalid_argument);
  EXPECT_THROW(SortingLayers::SetLayers({"Board", "Board"}), std::invalid_argument);
  EXPECT_THROW(SortingLayers::SetLayers({""}), std::invalid_argument);
  EXPECT_EQ(SortingLayers::NameToIndex("Units"), 2) << "a refused list changes nothing";
}
