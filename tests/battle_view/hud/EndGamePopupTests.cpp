/*
 * Checks what the end-of-game popup shows for a finished run and which screen continuing leads to.
 * Each case writes an end snapshot into the scripted stage, creates a new popup and steps one
 * frame, after which texts and bars must match the numbers in the table. The continue test needs
 * no popup, because the choice depends on how far the first-time flow has come.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle_view/hud/EndGamePopupView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/battle_view/hud/ScriptedStageRun.hpp"

namespace Vantorel::Testing::Hud {
namespace {

using Vantorel::EndGamePopupView;

class EndGamePopupTest : public ::testing::Test, public StageRunFixture {
 protected:
  // Gives the popup the child texts and sliders its fields point at. They must be set before the
  // frame that fills them.
  EndGamePopupView* Popup() {
    auto* popup = Engine::GameObject::Create("StageDefeatPopup")->AddComponent<EndGamePopupView>();
    auto part = [&](const char* name) { return Engine::GameObject::Create(name, &popup->gameObject()); };
    popup->progressionText = part("Rooms")->AddComponent<Engine::Text>();
    popup->progressionSlider = part("RoomsBar")->AddComponent<Engine::Slider>();
    popup->damageDealtSlider = part("DamageBar")->AddComponent<Engine::Slider>();
    popup->damageDealtPlayerText = part("PlayerDamage")->AddComponent<Engine::Text>();
    popup->damageDealtEnemiesText = part("EnemyDamage")->AddComponent<Engine::Text>();
    return popup;
  }
};

TEST_F(EndGamePopupTest, ShowsTheRoomsClearedAndEachSidesDamage) {
  // The run's numbers; every case plays stage "3". The info itself is built in the loop: GCC 12
  // at -O3 takes a table of structs holding a std::string for uninitialised reads (a false
  // positive of -Wmaybe-uninitialized).
  struct Run {
    int32_t room, rooms, playerDamage, enemyDamage;
    bool victory;
  };
  struct Case {
    const char* what;
    Run run;
    std::string rooms;
    float roomsBar;
    std::string player;
    std::string enemies;
    float damageBar;
  };
  // A won room counts as cleared, a lost one does not: losing in room 3 of 5 gives 2 / 5 and a bar
  // of 0.4. The damage bar is the player's share of both sides' damage, so 300 against 900 gives
  // 300 / 1200 = 0.25.
  const std::vector<Case> cases = {
      {"won a stage of five rooms", {5, 5, 12345, 4000, true}, "5 / 5", 1.0f, "12,345", "4,000", 12345.0f / 16345.0f},
      {"lost in room 3 of 5", {3, 5, 300, 900, false}, "2 / 5", 0.4f, "300", "900", 0.25f},
      {"lost in the first room", {1, 5, 0, 1500, false}, "0 / 5", 0.0f, "0", "1,500", 0.0f},
      // Nobody dealt damage: an even bar rather than an undefined one.
      {"no damage on either side", {1, 5, 0, 0, false}, "0 / 5", 0.0f, "0", "0", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EndGameInfoViewText info{c.run.room, c.run.rooms, c.run.playerDamage, c.run.enemyDamage, c.run.victory, "3"};
    stage->endGameInfo = info;
    auto* popup = Popup();
    host.StepFrame();
    EXPECT_EQ(popup->progressionText->text(), c.rooms);
    EXPECT_FLOAT_EQ(popup->progressionSlider->value(), c.roomsBar);
    EXPECT_EQ(popup->damageDealtPlayerText->text(), c.player);
    EXPECT_EQ(popup->damageDealtEnemiesText->text(), c.enemies);
    EXPECT_FLOAT_EQ(popup->damageDealtSlider->value(), c.damageBar);
    EXPECT_EQ(popup->IsVictory(), c.run.victory);
    EXPECT_EQ(popup->GetCurrentStage(), "3");
  }
}

TEST_F(EndGamePopupTest, ContinueLeadsToTheHubUntilTheFirstTimeFlowIsComplete) {
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "HubScreen");
  // Finishing the slideshow alone changes nothing; the stage selection opens once the whole flow
  // is completed. The fixture keeps the flow's step in memory, so the order of these calls decides
  // each answer.
  FTUEHelper::SetFTUESlideshowOver();
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "HubScreen");
  FTUEHelper::SetFTUECompleted();
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "StageSelectScreen");
}

}  // namespace
}  // namespace Vantorel::Testing::Hud
