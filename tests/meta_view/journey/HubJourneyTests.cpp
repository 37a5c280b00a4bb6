// Every control of the hub's bars, a locked chapter and a locked stage, pressed with a finger on
// the shipped hub: each either does what it is for or looks unavailable and does nothing.

#include <gtest/gtest.h>

#include <string>

#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "platform/core/Rect.hpp"
#include "tests/meta_view/journey/MetaJourney.hpp"

namespace Vantorel::Testing::Journey {
namespace {

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f && inner.yMin() >= outer.yMin() - 0.5f &&
         inner.yMax() <= outer.yMax() + 0.5f;
}
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
Engine::Rect ScreenRectOf(Engine::GameObject* object) {
  auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->ScreenRect() : Engine::Rect{};
}

class HubJourney : public MetaJourney {
 protected:
  // The stage list's button of a stage, once the list is built.
  Engine::GameObject* StageButton(const std::string& stageId) {
    for (auto* view : host().Scenes().FindObjectsOfType<View::HUB::StageSelectionButtonView>()) {
      if (view->gameObject().name().find(stageId) != std::string::npos) return &view->gameObject();
    }
    return nullptr;
  }
  ::testing::AssertionResult BackToHub(const char* panel) {
    if (!Tap(std::string(panel) + "/SecondaryBottomBar/BackToHubButton")) return ::testing::AssertionFailure() << "no back button on " << panel;
    if (HubPanel() != "HubScreen") return ::testing::AssertionFailure() << "still on " << HubPanel().value_or("none");
    return ::testing::AssertionSuccess();
  }
};

TEST_F(HubJourney, EveryButtonOfTheHubBarsOpensItsScreenOrLooksUnavailableAndDoesNothing) {
  ASSERT_TRUE(StartInHub());

  // The top bar's gear opens the settings; their close button closes them.
  ASSERT_TRUE(Tap("TopBar/SettingsButton"));
  EXPECT_TRUE(TopPopupIs("SettingsPopup"));
  ASSERT_TRUE(Tap("Panel/Close"));
  EXPECT_TRUE(OnScreenWithoutPopups("HubScreen"));

  // The bottom bar: three panels, each with its way back.
  const struct {
    const char* button;
    const char* panelName;
    const char* panelObject;
  } panels[] = {{"BottomBar/CardsButton", "CardInventoryScreen", "CardInventoryPanel"},
                {"BottomBar/StagesButton", "StageSelectScreen", "StageSelectPanel"},
                {"BottomBar/GachaButton", "UnitsGachaScreen", "UnitsGachaPanel"}};
  for (const auto& panel : panels) {
    EXPECT_TRUE(LooksAvailable(panel.button));
    ASSERT_TRUE(Tap(panel.button)) << panel.button;
    EXPECT_EQ(HubPanel(), panel.panelName) << panel.button;
    EXPECT_TRUE(BackToHub(panel.panelObject));
  }
  // The middle bar's play button opens the current chapter's stages.
  ASSERT_TRUE(Tap("MiddleBar/PlayButton"));
  EXPECT_EQ(HubPanel(), "StageSelectScreen");
  EXPECT_TRUE(BackToHub("StageSelectPanel"));

  // The store and the base lead nowhere: faded, and a press changes nothing.
  for (const char* button : {"BottomBar/StoreButton", "BottomBar/BaseButton"}) {
    EXPECT_TRUE(LooksUnavailable(button));
    TapAnyway(button);
    EXPECT_EQ(HubPanel(), "HubScreen") << button;
    EXPECT_TRUE(OnScreenWithoutPopups("HubScreen")) << button;
  }
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(HubJourney, ALockedChapterAndALockedStageLookUnavailableAndAPressDoesNothing) {
  ASSERT_TRUE(StartInHub());
  Settle();
  const char* lockedChapter = "Chapter Button Slot [Chapter_02]/Chapter Button [Chapter_02]";
  const char* openChapter = "Chapter Button Slot [Chapter_01]/Chapter Button [Chapter_01]";
  ASSERT_NE(taps().Find(lockedChapter), nullptr);

  // Both chapters are whole on the map, clear of the chapter plate under it.
  const Engine::Rect map = ScreenRectOf(taps().Find("MapArt/SagaMap"));
  const Engine::Rect plate = ScreenRectOf(taps().Find("MiddleBar/ChapterPlate"));
  for (const char* chapter : {openChapter, lockedChapter}) {
    const Engine::Rect button = ScreenRectOf(taps().Find(chapter));
    EXPECT_TRUE(Inside(button, map)) << chapter << " is cut by the map's edge";
    EXPECT_FALSE(Overlap(button, plate)) << chapter << " is under the chapter plate";
  }

  EXPECT_TRUE(LooksAvailable(openChapter));
  EXPECT_TRUE(LooksUnavailable(lockedChapter));
  TapAnyway(lockedChapter);
  EXPECT_EQ(HubPanel(), "HubScreen");

  // The open chapter shows its stages; only the first is open.
  ASSERT_TRUE(Tap(openChapter));
  ASSERT_EQ(HubPanel(), "StageSelectScreen");
  ASSERT_TRUE(StepUntil([&] { return StageButton("Stage_02") != nullptr; }, 120));
  Settle();
  Engine::GameObject* locked = StageButton("Stage_02");
  ASSERT_NE(locked, nullptr);
  const std::string lockedPath = locked->name();
  EXPECT_TRUE(LooksAvailable(StageButton("Stage_01")->name()));
  EXPECT_TRUE(LooksUnavailable(lockedPath));
  TapAnyway(lockedPath);
  EXPECT_EQ(Flow()->GetCurrentScreenName(), "HubScreen");
  EXPECT_EQ(HubPanel(), "StageSelectScreen");

  // The last stage's boss badge leaves its chest in sight.
  Engine::GameObject* boss = StageButton("Stage_03");
  ASSERT_NE(boss, nullptr);
  Engine::GameObject* badge = taps().Find(boss->name() + "/BossFlag");
  Engine::GameObject* chest = taps().Find(boss->name() + "/Chest/ChestIcon");
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(Overlap(ScreenRectOf(badge), ScreenRectOf(chest)));
  EXPECT_TRUE(Inside(ScreenRectOf(badge), ScreenRectOf(boss)));
}

}  // namespace
}  // namespace Vantorel::Testing::Journey
