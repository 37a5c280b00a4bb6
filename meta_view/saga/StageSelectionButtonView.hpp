#pragma once

#include <memory>

#include "meta_view/rewards/GenericRewardWithTooltipHolderView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "stages/progression/ProgressionState.hpp"

namespace Vantorel::View::HUB {

// One stage of the stage list: "Stage N", its state's look, its chest and its energy cost. An
// open stage (unlocked, or complete for a replay) selects itself and starts the battle.
//   {"$type": "StageSelectionButtonView", "mainLabel": {"$id": 3}, "energyCostText": {"$id": 4},
//    "button": {"$id": 5}, "flagHolder": {"$id": 6}, "stageChestButton": {"$id": 7},
//    "LockedStageSetup": [...], "CompletedStageSetup": [...], "CurrentStageSetup": [...]}
class StageSelectionButtonView : public Engine::Behaviour {
 public:
  static constexpr const char* NewPrefabInstantiatedNameFormat = "{0} - Stage {1}";
  static constexpr const char* ButtonLabelFormat = "Stage {0}";
  static constexpr const char* EnergyCostFormat = "<sprite=0>{0}";
  static constexpr const char* BattleScreen = "GameplayScreen";

  void Setup(const std::shared_ptr<ChapterConfig>& chapterConfig, const ChapterStageReference& stageConfig,
             bool isLastButton);
  ProgressionSystem::ProgressionState CurrentState() const { return currentState_; }
  Engine::Button* GetButton() const { return button_.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  void SetupChest(const std::string& stageId);

  Engine::Ref<Engine::Text> mainLabel_;
  Engine::Ref<Engine::Text> energyCostText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> flagHolder_;
  Engine::Ref<Engine::GameObject> rewardHolder_;
  Engine::Ref<GenericRewards::GenericRewardWithTooltipHolderView> stageChestButton_;
  Engine::WiredEvent<> lockedStageSetup_;
  Engine::WiredEvent<> completedStageSetup_;
  Engine::WiredEvent<> currentStageSetup_;
  Engine::WiredEvent<> defaultStageSetup_;
  Engine::WiredEvent<> hardStageSetup_;
  Engine::WiredEvent<> bossStageSetup_;
  ProgressionSystem::ProgressionState currentState_ = ProgressionSystem::ProgressionState::Unset;
};

}  // namespace Vantorel::View::HUB
