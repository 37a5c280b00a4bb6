#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_view/board/EndGamePopupView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/battle_view/hud/ScriptedStageRun.hpp"

namespace Vantorel::Testing::Hud {
namespace {

using Board::EndGamePopupView;

class EndGamePopupTest : public ::testing::Test, public StageRunFixture {
 protected:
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
  struct Case {
    const char* what;
    EndGameInfoViewText info;
    std::string rooms;
    float roomsBar;
    std::string player;
    std::string enemies;
    float damageBar;
  };
  const std::vector<Case> cases = {
      {"won a stage of five rooms", {5, 5, 12345, 4000, true, "3"}, "5 / 5", 1.0f, "12,345", "4,000", 12345.0f / 16345.0f},
      {"lost in room 3 of 5", {3, 5, 300, 900, false, "3"}, "2 / 5", 0.4f, "300", "900", 0.25f},
      {"lost in the first room", {1, 5, 0, 1500, false, "3"}, "0 / 5", 0.0f, "0", "1,500", 0.0f},
      // Nobody dealt damage: an even bar rather than an undefined one.
      {"no damage on either side", {1, 5, 0, 0, false, "3"}, "0 / 5", 0.0f, "0", "0", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage->endGameInfo = c.info;
    auto* popup = Popup();
    host.StepFrame();
    EXPECT_EQ(popup->progressionText->text(), c.rooms);
    EXPECT_FLOAT_EQ(popup->progressionSlider->value(), c.roomsBar);
    EXPECT_EQ(popup->damageDealtPlayerText->text(), c.player);
    EXPECT_EQ(popup->damageDealtEnemiesText->text(), c.enemies);
    EXPECT_FLOAT_EQ(popup->damageDealtSlider->value(), c.damageBar);
    EXPECT_EQ(popup->IsVictory(), c.info.VictoryEndGame);
    EXPECT_EQ(popup->GetCurrentStage(), "3");
  }
}

TEST_F(EndGamePopupTest, ContinueLeadsToTheHubUntilTheFirstTimeFlowIsComplete) {
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "HubScreen");
  FTUEHelper::SetFTUESlideshowOver();
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "HubScreen");
  FTUEHelper::SetFTUECompleted();
  EXPECT_EQ(EndGamePopupView::ScreenToOpenOnContinue(), "StageSelectScreen");
}

}  // namespace
}  // namespace Vantorel::Testing::Hud
