#pragma once

#include <memory>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "battle_view/hud/UnitPreparationPopupView.hpp"
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "tests/stages/run/StageRunWorld.hpp"
#include "tests/support/battle/SilentLogger.hpp"
#include "tests/support/input/ScreenTaps.hpp"

namespace Vantorel::Testing::StageRun {

// The battle screen as the game opens it: the stage run of the stages tests (Stage_01, the real
// stage, summon and card services) under the shipped screen flow, which opens "GameplayScreen"
// (the gameplay scene with its stage controller, and the HUD) and, for the summon preparation,
// "SummonUnitPopup". The screen is 540 x 960; the player units registered are kept in order.
class BattleScreenRun {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  BattleScreenRun() {
    using ServiceLocator::GameServices;
    Engine::Screen::SetResolution(kWidth, kHeight);
    // The real screen flow in place of the stage tests' recording one.
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(screenFlow);
    GameServices::RegisterService<IGameplayScreenFlow>(std::make_shared<SceneLoaderGameplayScreenFlow>());
    auto creating = UnitCardViewService::Create(std::make_shared<SilentLogger>());
    Host().StepUntil([&] { return creating.IsCompleted(); }, 30);
    GameServices::RegisterService<IUnitCardViewService>(creating.GetResult());
    world.units->OnUnitRegistered().Add([this](Core::Units::BoardUnit* unit) {
      if (unit->team() == Core::Units::Teams::Teams::Player) summoned.push_back(unit);
    });
  }
  ~BattleScreenRun() { Engine::Screen::Reset(); }
  BattleScreenRun(const BattleScreenRun&) = delete;
  BattleScreenRun& operator=(const BattleScreenRun&) = delete;

  EngineHost& Host() { return world.Host(); }

  // Opens the battle screen and steps until its summon popup is open and settled; null when the
  // screen or the popup does not come.
  UnitPreparationPopupView* OpenUntilSummonPopup() {
    auto open = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("GameplayScreen", false);
    if (Host().StepUntil([&] { return open.IsCompleted(); }, 600) < 0 || !open.IsCompletedSuccessfully()) return nullptr;
    if (!world.StepUntilState(GameStateNames::PlayerSummonPreparation)) return nullptr;
    UnitPreparationPopupView* popup = nullptr;
    Host().StepUntil([&] { return (popup = FindOne<UnitPreparationPopupView>()) != nullptr; }, 600);
    Host().StepUntil([] { return !ScreenFlowExtensions::SceneLoaderScreenFlow::IsScreenTransitioning(); }, 600);
    Host().StepFrames(5);
    return popup;
  }

  template <typename T>
  T* FindOne() {
    const auto found = Host().Scenes().FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
  }

  // A press and release at the middle of the control, then a few frames for what it starts.
  void Tap(Engine::Component& control) {
    ScreenTaps(Host()).Tap(control.gameObject());
    Host().StepFrames(2);
  }

  std::vector<Core::Units::BoardUnit*> summoned;  // before the world: it outlives the world's units
  Vantorel::Testing::Stages::Run::StageRunWorld world;

 private:
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{Host().Content(), Host().Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, Host().Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> screenFlow =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<BackKeyService>());
};

}  // namespace Vantorel::Testing::StageRun
