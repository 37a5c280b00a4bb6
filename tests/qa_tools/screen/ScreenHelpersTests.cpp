#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/loop/Application.hpp"
#include "platform/render/Screen.hpp"
#include "qa_tools/screen/CornerTapSeries.hpp"
#include "qa_tools/screen/DraggableButton.hpp"
#include "qa_tools/screen/HideByCondition.hpp"
#include "qa_tools/screen/TripleTouchDisable.hpp"
#include "tests/support/EngineHost.hpp"

using namespace QATools;

TEST(CornerTaps, ThreeTapsWithinTheWindowToggleAndALateThirdStartsANewSeries) {
  CornerTapSeries series;
  // The first series starts at 1 s: the initial stamp of 0 is far enough back.
  EXPECT_FALSE(series.RegisterCornerTouch(1.0f));
  EXPECT_FALSE(series.RegisterCornerTouch(1.2f));
  EXPECT_TRUE(series.RegisterCornerTouch(1.4f));
  EXPECT_EQ(series.touchCount, 0);

  EXPECT_FALSE(series.RegisterCornerTouch(5.0f));
  EXPECT_FALSE(series.RegisterCornerTouch(5.3f));
  EXPECT_FALSE(series.RegisterCornerTouch(5.6f)) << "0.6 s after the first";
  EXPECT_EQ(series.touchCount, 1);
  EXPECT_FLOAT_EQ(series.firstTouchTimeStamp, 5.6f);
  EXPECT_FALSE(series.RegisterCornerTouch(5.7f));
  EXPECT_TRUE(series.RegisterCornerTouch(5.8f));
}

TEST(CornerTaps, OnlyTheCornerBandsCount) {
  CornerTapSeries series;
  struct Case {
    float x, y;
    bool corner;
  } cases[] = {{0, 0, true},        {50, 1900, true}, {1000, 1900, true}, {1000, 10, true},
               {0, 1000, false},    {500, 0, false},  {54, 1824, true},   {55, 1000, false},
               {540, 1000, false}};
  for (const Case& c : cases) EXPECT_EQ(series.IsPositionInCorner({c.x, c.y}, 1080, 1920), c.corner) << c.x << "," << c.y;
}

TEST(DraggableButtons, ClickWithinTwentyPixelsDragBeyondAndComeBackInsideTheScreen) {
  struct Case {
    float releaseDx;
    bool viaFarAway;
    bool clicks;
    bool moved;
  } cases[] = {{19, false, true, false}, {21, false, false, true}, {5, true, true, true}};
  for (const Case& c : cases) {
    DraggableButton button;
    button.SetPosition({500, 500, 0});
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    button.OnPointerDown({100, 100});
    if (c.viaFarAway) button.Update({400, 100});
    button.Update({100 + c.releaseDx, 100});
    button.OnPointerUp({100 + c.releaseDx, 100}, {100, 50}, {1080, 1920});
    EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.releaseDx;
    EXPECT_EQ(button.Position().x != 500, c.moved) << c.releaseDx;
    EXPECT_FALSE(button.IsDragging());
  }

  DraggableButton offScreen;
  offScreen.SetPosition({100, 100, 3});
  offScreen.OnPointerDown({100, 100});
  offScreen.Update({-300, 2500});
  EXPECT_TRUE(offScreen.IsDragging());
  offScreen.OnPointerUp({-300, 2500}, {100, 50}, {1080, 1920});
  EXPECT_FLOAT_EQ(offScreen.Position().x, 50);
  EXPECT_FLOAT_EQ(offScreen.Position().y, 1895);
  EXPECT_FLOAT_EQ(offScreen.Position().z, 0);
}

TEST(HideByConditions, ADebugOnlyHideRemovesTheObjectInDevelopmentBuildsOnly) {
  HideByCondition hide;
  hide.byBuild = true;
  hide.buildToHide = BuildTypes::Debug;
  Engine::Application::OverrideDebugBuildForTests(true);
  EXPECT_TRUE(hide.ShouldHide());
  Engine::Application::OverrideDebugBuildForTests(false);
  EXPECT_FALSE(hide.ShouldHide());
  hide.buildToHide = BuildTypes::Production;
  EXPECT_TRUE(hide.ShouldHide());
  Engine::Application::OverrideDebugBuildForTests(std::nullopt);

  HideByCondition byPlatform;
  byPlatform.byPlatform = true;
  byPlatform.platformToHide = Engine::Application::platform();
  EXPECT_TRUE(byPlatform.ShouldHide());
  byPlatform.platformToHide = "elsewhere";
  EXPECT_FALSE(byPlatform.ShouldHide());
}

TEST(TripleTouchDisables, ThreeCornerTapsOfMouseOrFingerSwitchTheObjects) {
  Vantorel::Testing::EngineHost host;
  Engine::Screen::SetResolution(540, 960);
  auto* shown = Engine::GameObject::Create("Shown");
  auto* hidden = Engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* toggle = Engine::GameObject::Create("Toggle")->AddComponent<TripleTouchDisable>();
  toggle->objectsToToggle = {shown, hidden};
  host.StepFrame(0.1);
  auto tap = [&](int pointer, Engine::Vector2 at) {
    host.Events().Press(pointer, at);
    host.StepFrame(0.05);
    host.Events().Release(pointer, at);
    host.StepFrame(0.05);
  };
  tap(-1, {5, 5});
  tap(0, {535, 955});
  EXPECT_TRUE(shown->activeSelf());
  tap(-1, {270, 480});  // not a corner
  EXPECT_TRUE(shown->activeSelf());
  tap(1, {5, 955});
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  Engine::Screen::Reset();
}
