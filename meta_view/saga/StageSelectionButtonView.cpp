/*
 * Prepares one stage button: it names the object, numbers the label, and uses the stage's
 * progression state to pick a look and to decide whether a press opens the battle screen or the
 * button is made non-interactive. The state is stored in a member before the chest is set up,
 * because the chest depends on it. The chest is filled only when the stage has a rewards config
 * whose chest holds some credit.
 */
#include "meta_view/saga/StageSelectionButtonView.hpp"

#include <algorithm>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "meta_view/saga/StageRewardCredits.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel::View::HUB {

using ProgressionSystem::ProgressionState;
using ServiceLocator::GameServices;

namespace {

// Playing a stage costs no energy: every stage shows the energy icon and 0.
constexpr int kStageEnergyCost = 0;

// The stage configuration's asset name; the stage id when its address names no asset.
std::string StageAssetName(const ChapterStageReference& stage) {
  auto* content = Engine::ContentDatabase::Current();
  if (content && content->FindByAddress(stage.address)) {
    // An address that is known but whose asset does not load also falls through to the stage id.
    if (auto asset = content->LoadByAddress(stage.address)) return asset->name();
  }
  return stage.id;
}

}  // namespace

void StageSelectionButtonView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("mainLabel", mainLabel_);
  fields.Read("energyCostText", energyCostText_);
  fields.Read("button", button_);
  fields.Read("flagHolder", flagHolder_);
  fields.Read("rewardHolder", rewardHolder_);
  fields.Read("stageChestButton", stageChestButton_);
  fields.Read("LockedStageSetup", lockedStageSetup_);
  fields.Read("CompletedStageSetup", completedStageSetup_);
  fields.Read("CurrentStageSetup", currentStageSetup_);
  fields.Read("DefaultStageSetup", defaultStageSetup_);
  fields.Read("HardStageSetup", hardStageSetup_);
  fields.Read("BossStageSetup", bossStageSetup_);
}

void StageSelectionButtonView::Setup(const std::shared_ptr<ChapterConfig>& chapterConfig, const ChapterStageReference& stageConfig,
                                     bool isLastButton) {
  // The new name is built from the object's current one, so each call adds another stage suffix;
  // Setup expects a fresh copy.
  gameObject().SetName(Engine::Format(NewPrefabInstantiatedNameFormat, gameObject().name(), StageAssetName(stageConfig)));
  // Held in a local so that the search result and begin() below refer to the same container.
  const auto stages = chapterConfig->StageConfigs();
  const auto position = std::find_if(stages.begin(), stages.end(), [&](const auto& stage) { return stage.id == stageConfig.id; });
  // The distance is zero-based, so the third stage reads "Stage 3"; an id not found in the chapter
  // gives the stage count plus one.
  if (mainLabel_) mainLabel_->SetText(Engine::Format(ButtonLabelFormat, position - stages.begin() + 1));

  auto chapters = GameServices::GetService<IChapterService>();
  if (!chapters) throw std::logic_error("The stage list needs the chapter service");
  currentState_ = chapters->GetStageState(chapterConfig->Id(), stageConfig.id);
  switch (currentState_) {
    case ProgressionState::Unlocked:
    case ProgressionState::Complete: {
      (currentState_ == ProgressionState::Unlocked ? currentStageSetup_ : completedStageSetup_).Invoke();
      // The action keeps copies of the two ids and looks up the service and the stage when it
      // runs, so it does not depend on this method's reference arguments still being alive.
      Common::UIButtonWrapperCreator::SetupOpenSceneButton(
          button_.Get(), BattleScreen, [chapterId = chapterConfig->Id(), stageId = stageConfig.id] {
            auto service = GameServices::GetService<IChapterService>();
            if (service) service->SetLastSelectedStageConfig(service->GetStageConfigFromChapter(chapterId, stageId));
          });
      break;
    }
    case ProgressionState::Locked:
      lockedStageSetup_.Invoke();
      Inventory::SetButtonInteractivity(button_.Get(), false);
      break;
    case ProgressionState::Unset:
      // Without a known state the method stops here: cost text, chest and flag stay as the
      // template has them.
      return;
  }
  if (energyCostText_) energyCostText_->SetText(Engine::Format(EnergyCostFormat, kStageEnergyCost));
  // Must follow the assignment of currentState_, which SetupChest reads.
  SetupChest(stageConfig.id);
  if (flagHolder_) flagHolder_->SetActive(isLastButton);
}

void StageSelectionButtonView::SetupChest(const std::string& stageId) {
  auto stages = GameServices::GetService<IStageService>();
  StageRewardsRemoteConfig rewards;
  // The rewards config is asked for last, so nothing is looked up when there is no chest view to
  // fill.
  if (!stages || !stageChestButton_ || !stages->TryGetStageRewardsConfig(stageId, rewards)) return;
  const auto chestCredits = DistinctCreditNames({rewards.StageChestReward});
  // A null chest reward and one without credits both give an empty list, and the chest view is
  // then left as it was.
  if (chestCredits.empty()) return;
  stageChestButton_->SetupWithTooltip(chestCredits, currentState_ == ProgressionState::Complete, "", 0.0);
}

}  // namespace Vantorel::View::HUB
