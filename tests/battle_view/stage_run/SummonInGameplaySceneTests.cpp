// The summon popup over the real battle screen: the shipped screen flow opens "GameplayScreen"
// (the gameplay scene and its HUD) and, for the summon preparation, "SummonUnitPopup"; the stage
// controller runs Stage_01's first room with the real stage and summon services. The player taps
// card faces through the event system, as a finger would, and the summoned units land on the
// player's side of the room's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/stage_link/UnitCard.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle_view/board/ChooseSummonUnitView.hpp"
#include "battle_view/board/CurrentRoomTextSetter.hpp"
#include "battle_view/board/StageProgressionView.hpp"
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "battle_view/board/SummonUnitCardView.hpp"
#include "battle_view/board/UnitPreparationPopupView.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Toggle.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "stages/grid/IGridService.hpp"
#include "stages/run/StageController.hpp"
#include "tests/stages/run/StageRunWorld.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

using ServiceLocator::GameServices;
using Vantorel::GameStateNames;
using Team = Core::Units::Teams::Teams;

class SummonInGameplayScene : public ::testing::Test {
 protected:
  SummonInGameplayScene() {
    Engine::Screen::SetResolution(540, 960);
    // The real screen flow in place of the stage tests' recording one.
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(screenFlow);
    GameServices::RegisterService<IGameplayScreenFlow>(std::make_shared<SceneLoaderGameplayScreenFlow>());
    auto creating = CardViews::UnitCardViewService::Create(std::make_shared<SilentLogger>());
    world.Host().StepUntil([&] { return creating.IsCompleted(); }, 30);
    GameServices::RegisterService<CardViews::IUnitCardViewService>(creating.GetResult());
    world.units->OnUnitRegistered().Add([this](Core::Units::BoardUnit* unit) {
      if (unit->team() == Team::Player) summoned.push_back(unit);
    });
  }
  ~SummonInGameplayScene() override { Engine::Screen::Reset(); }

  template <typename T>
  T* FindOne() {
    const auto found = world.Host().Scenes().FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
  }
  // A press and release at the middle of the control, delivered in the next frames.
  void Tap(Engine::Component& control) {
    const Engine::Vector2 at = control.gameObject().GetComponent<Engine::RectTransform>()->ScreenRect().center();
    world.Host().Events().Press(0, at);
    world.Host().StepFrame();
    world.Host().Events().Release(0, at);
    world.Host().StepFrames(3);
  }
  static int PipsOn(Board::UnitPreparationPopupView& popup) {
    const auto& pips = popup.chooseUnitsView->summonQuantityInstances;
    return static_cast<int>(std::count_if(pips.begin(), pips.end(), [](const auto& pip) { return pip->isOn(); }));
  }
  bool OnAPlayerCell(Core::Units::BoardUnit* unit) const {
    auto grid = world.grids->GridController();
    const Engine::Vector2Int cell = grid->FromWorldPositionToCellIndex(unit->transform().position());
    Core::Units::BoardUnit* standing = nullptr;
    // The placement template gives the player the rows below the middle line.
    return grid->TryToGetFromPosition(cell, standing) && standing == unit && cell.y < 0;
  }

  std::vector<Core::Units::BoardUnit*> summoned;  // before the world: it outlives the world's units
  StageRunTests::StageRunWorld world;
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{world.Host().Content(), world.Host().Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, world.Host().Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> screenFlow =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<BackKeyService>());
};

TEST_F(SummonInGameplayScene, TappedCardsSummonOntoPlayerCellsUntilTheFightIsReadyAndTheStartButtonBeginsCombat) {
  auto open = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("GameplayScreen", false);
  ASSERT_GE(world.Host().StepUntil([&] { return open.IsCompleted(); }, 600), 0);
  ASSERT_TRUE(open.IsCompletedSuccessfully()) << FailureOf(open);
  ASSERT_TRUE(FindOne<StageController>()) << "the gameplay scene's stage controller";
  EXPECT_TRUE(FindOne<Board::StageProgressionView>()) << "the HUD's stage strip is part of the screen";
  EXPECT_TRUE(FindOne<Board::CurrentRoomTextSetter>()) << "and its room counter";
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  Board::UnitPreparationPopupView* popup = nullptr;
  world.Host().StepUntil([&] { return (popup = FindOne<Board::UnitPreparationPopupView>()) != nullptr; }, 600);
  ASSERT_TRUE(popup) << "the summon popup opens with the summon preparation";
  world.Host().StepUntil([] { return !ScreenFlowExtensions::SceneLoaderScreenFlow::IsScreenTransitioning(); }, 600);
  world.Host().StepFrames(5);
  const int summons = world.summons->RemainingSummonsCount();
  ASSERT_GE(summons, 2) << "the first room grants a few summons";
  ASSERT_EQ(world.summons->GetSummonDrawSizeForCurrentRoom(), 3);

  const auto deck = world.cards->GetCurrentDeck().Cards();
  const auto& faces = popup->chooseUnitsView->preInstantiatedUnitCardsArray;
  ASSERT_EQ(faces.size(), 3u);
  for (const auto& face : faces) {
    ASSERT_TRUE(face->gameObject().activeInHierarchy());
    ASSERT_TRUE(face->UnitCard());
    EXPECT_NE(std::find(deck.begin(), deck.end(), face->UnitCard()), deck.end()) << "a card of the player's deck";
  }
  EXPECT_EQ(PipsOn(*popup), summons);
  EXPECT_FALSE(popup->fightReadyScreen->activeSelf());

  for (int done = 1; done <= summons; ++done) {
    SCOPED_TRACE(done);
    const auto tapped = faces[0]->UnitCard();
    Tap(*faces[0]->summonButton->button);
    world.Host().StepUntil([&] { return !world.summons->IsTryingToSummonUnit(); }, 120);
    ASSERT_EQ(static_cast<int>(summoned.size()), done);
    EXPECT_EQ(summoned.back()->UnitCardConfig(), tapped->CardConfig()) << "the tapped card's unit";
    world.Host().StepFrames(120);  // the unit walks to its cell
    EXPECT_TRUE(OnAPlayerCell(summoned.back()));
    EXPECT_EQ(PipsOn(*popup), summons - done);
  }

  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation));
  world.Host().StepFrames(5);
  EXPECT_FALSE(popup->chooseUnitsView->gameObject().activeSelf());
  ASSERT_TRUE(popup->fightReadyScreen->activeInHierarchy());
  Tap(*popup->startFightButton);
  EXPECT_TRUE(world.StepUntilState(GameStateNames::Combat, 60));
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
