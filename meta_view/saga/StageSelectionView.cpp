/*
 * Fills the stage list for the selected chapter on activation and empties it on deactivation.
 * Activation waits for the game services, picks the chapter, writes the header, creates one button
 * per stage, fits the content height, scrolls to the open stage and shows the reward icons. The
 * copies it makes are recorded in two lists, which deactivation hides, destroys and clears;
 * activating twice without a deactivation between would therefore add a second set of buttons.
 * Both sequences run detached and reach the view through an owner reference. A static flag shared
 * by all instances makes the first scroll wait one frame.
 */
#include "meta_view/saga/StageSelectionView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/CardSpriteLoading.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "meta_view/hub/HubBarViews.hpp"
#include "meta_view/rewards/GenericRewardHolderView.hpp"
#include "meta_view/saga/ScrollContentFit.hpp"
#include "meta_view/saga/StageRewardCredits.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel::View::HUB {

using ProgressionSystem::ProgressionState;
using ServiceLocator::GameServices;

// False until some instance has scrolled for the first time; destroying a view resets it, so the
// next one created waits a frame again.
bool StageSelectionView::firstFrameFlagForUniqueHubInstance = false;

namespace {

IChapterService& Chapters() {
  auto chapters = GameServices::GetService<IChapterService>();
  if (!chapters) throw std::logic_error("The stage list needs the chapter service");
  return *chapters;
}

// Acts on the holder's parent, so whatever sits beside the holder is shown or hidden with it. A
// null holder or one without a parent is ignored.
void SetParentActive(Engine::Transform* holder, bool active) {
  if (holder && holder->parent()) holder->parent()->gameObject().SetActive(active);
}

}  // namespace

void StageSelectionView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("scrollRect", scrollRect_);
  fields.Read("scrollHolderTransform", scrollHolderTransform_);
  fields.Read("stageButtonPrefab", stageButtonPrefab_);
  fields.Read("chapterLabel", chapterLabel_);
  fields.Read("chapterDescriptiveLabel", chapterDescriptiveLabel_);
  fields.Read("headerBannerVisual", headerBannerVisual_);
  fields.Read("rewardHolder", rewardHolder_);
  fields.Read("stageRewardsHolder", stageRewardsHolder_);
  fields.Read("bossRewardsHolder", bossRewardsHolder_);
  fields.Read("genericRewardHolderPrefab", genericRewardHolderPrefab_);
}

void StageSelectionView::OnDestroy() { firstFrameFlagForUniqueHubInstance = false; }

void StageSelectionView::ActivationSetup() { ActivationSteps(this).Forget(); }
void StageSelectionView::DeactivationSetup() { DeactivationSteps(this).Forget(); }

std::shared_ptr<ChapterConfig> StageSelectionView::ChapterToShow() {
  IChapterService& chapters = Chapters();
  // An explicit selection wins; the current chapter is only the fallback when nothing has been
  // selected yet.
  if (auto selected = chapters.GetLastSelectedChapterConfig()) return selected;
  auto current = chapters.GetCurrentChapterConfig();
  // Selected too, so that a stage played from this list counts for its chapter.
  if (current) chapters.SetLastSelectedChapterConfig(current);
  return current;
}

Engine::Task<void> StageSelectionView::ActivationSteps(Engine::OwnerRef<StageSelectionView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  // The chapter service is looked up only after this wait, since Chapters() throws when it is not
  // registered.
  co_await started;
  auto chapter = ChapterToShow();
  // With no chapter at all, the header, buttons and rewards are left as they are.
  if (!chapter) co_return;
  self->SetupHeader(*chapter);

  const auto stages = Chapters().GetChapterStageConfigs(chapter->Id());
  const int stageCount = static_cast<int>(stages.size());
  int unlockedIndex = 0;
  StageSelectionButtonView* playable = nullptr;
  StageSelectionButtonView* replayable = nullptr;
  // Checked ahead of the loop, so a missing template is reported even for a chapter without
  // stages.
  if (!self->stageButtonPrefab_) throw std::logic_error("The stage list '" + self->name() + "' has no stage button template");
  for (int i = 0; i < stageCount; ++i) {
    Engine::GameObject* copy = self->stageButtonPrefab_->Instantiate(self->scrollHolderTransform_.Get());
    // Recorded before the component check, so the copy is still cleaned up on deactivation if that
    // check throws.
    self->instantiatedButtons_.emplace_back(copy);
    auto* button = copy->GetComponent<StageSelectionButtonView>();
    if (!button) throw std::logic_error("The stage button template has no StageSelectionButtonView");
    button->Setup(chapter, stages[static_cast<size_t>(i)], i == stageCount - 1);
    // This keeps the last Unlocked stage for scrolling, while the next line keeps the first for
    // autoplay. For Complete, Unlocked, Unlocked the list scrolls to index 2 and autoplay takes
    // index 1. With no Unlocked stage the index stays 0.
    if (button->CurrentState() == ProgressionState::Unlocked) unlockedIndex = i;
    if (!playable && button->CurrentState() == ProgressionState::Unlocked) playable = button;
    if (!replayable && button->CurrentState() == ProgressionState::Complete) replayable = button;
  }
  // Autoplay goes on with the stage to play next, or replays one once the chapter is done, after
  // its errands in the hub.
  if (!playable) playable = replayable;
  if (playable) {
    // The panel may not be shown yet: its bar is looked for among inactive objects too.
    auto* bar = self->GetComponentInChildren<SecondaryBottomHudView>(true);
    HubAutoPlay::PressStageOrGoBackForErrands(playable->GetButton(), bar ? bar->backButton() : nullptr);
  }
  if (self->scrollHolderTransform_) {
    auto* content = self->scrollHolderTransform_->gameObject().GetComponent<Engine::RectTransform>();
    if (content) FitScrollContentHeight(*content, ListBottomPadding);
  }
  // Follows the height fit, because a normalized position is relative to the content's height.
  SetScrollPosition(self, unlockedIndex, stageCount).Forget();
  self->SetupRewardOverview(*chapter);
  RebuildRewardLayoutNextFrame(self).Forget();
}

void StageSelectionView::SetupHeader(const ChapterConfig& chapter) {
  const std::string& number = chapter.NotLocalizedChapterNumberText();
  const std::string& title = chapter.NotLocalizedChapterNameText();
  // A chapter without its own text gets a label built from its id, so the header is not left
  // blank; the title below works the same way.
  if (chapterLabel_) chapterLabel_->SetText(number.empty() ? Engine::Format(ViewText, chapter.Id()) : number);
  if (chapterDescriptiveLabel_) {
    chapterDescriptiveLabel_->SetText(title.empty() ? Engine::Format(ViewDescriptiveText, chapter.Id()) : title);
  }
  ShowBanner(chapter.StageSelectionImage());
}

void StageSelectionView::ShowBanner(const std::string& spriteAddress) {
  auto* content = Engine::ContentDatabase::Current();
  // Each failed condition leaves the current banner image in place, as does an asset that is not a
  // sprite.
  if (!headerBannerVisual_ || spriteAddress.empty() || !content || !content->FindByAddress(spriteAddress)) return;
  auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(content->LoadByAddress(spriteAddress));
  if (sprite) headerBannerVisual_->SetSprite(ToUiSprite(sprite));
}

void StageSelectionView::SetupRewardOverview(const ChapterConfig& chapter) {
  const auto configs = Chapters().GetChapterStageRewardConfigs(chapter.Id());
  std::vector<std::shared_ptr<IReward>> recurring;
  recurring.reserve(configs.size());
  // Null rewards may go into the list, since DistinctCreditNames passes over them.
  for (const auto& config : configs) recurring.push_back(config.RecurringStageReward);
  ShowRewardIcons(stageRewardsHolder_.Get(), DistinctCreditNames(recurring));
  // Without any reward pack there is no boss chest to show.
  std::vector<std::shared_ptr<IReward>> bossChest;
  // Only the last stage's pack counts as the boss chest: with five packs, the fifth one's
  // StageChestReward is shown and the other four chests are not.
  if (!configs.empty()) bossChest.push_back(configs.back().StageChestReward);
  ShowRewardIcons(bossRewardsHolder_.Get(), DistinctCreditNames(bossChest));
}

void StageSelectionView::ShowRewardIcons(Engine::Transform* holder, const std::vector<std::string>& creditNames) {
  // A holder hidden for one chapter shows again for the next chapter that has such rewards.
  SetParentActive(holder, !creditNames.empty());
  if (!holder || creditNames.empty()) return;
  if (!genericRewardHolderPrefab_) throw std::logic_error("The stage list '" + name() + "' has no reward icon template");
  for (const auto& creditName : creditNames) {
    Engine::GameObject* copy = genericRewardHolderPrefab_->Instantiate(holder);
    // Kept so that DeactivationSteps can remove the icon again; otherwise icons of one chapter
    // would remain beside those of the next.
    instantiatedRewards_.emplace_back(copy);
    if (auto* icon = copy->GetComponent<GenericRewards::GenericRewardHolderView>()) icon->Setup(creditName, 0.0);
  }
}

Engine::Task<void> StageSelectionView::SetScrollPosition(Engine::OwnerRef<StageSelectionView> self, int unlockedIndex,
                                                         int stageCount) {
  if (!firstFrameFlagForUniqueHubInstance) {
    // Set before the wait, so another activation that arrives during that frame does not wait as
    // well.
    firstFrameFlagForUniqueHubInstance = true;
    co_await Engine::Async::NextFrame();
  }
  if (!self->scrollRect_) co_return;
  self->scrollRect_->SetVerticalNormalizedPosition(ScrollPositionFor(unlockedIndex, stageCount));
}

float StageSelectionView::ScrollPositionFor(int unlockedIndex, int stageCount) {
  // One stage (or none) would divide 0 by 0.
  if (stageCount <= 1) return 1.0f;
  // The first stage gives 1 and the last gives 0. With five stages, index 1 gives 1 - 1/4 = 0.75
  // and index 4 gives 0.
  return 1.0f - static_cast<float>(unlockedIndex) / static_cast<float>(stageCount - 1);
}

Engine::Task<void> StageSelectionView::RebuildRewardLayoutNextFrame(Engine::OwnerRef<StageSelectionView> self) {
  // The icons were instantiated in the current frame; their layouts are applied one frame later,
  // when rewardHolder_ is tested afresh because it may have gone in between.
  co_await Engine::Async::NextFrame();
  if (self->rewardHolder_) Engine::LayoutGroup::ApplyLayoutsBelow(self->rewardHolder_->gameObject());
}

Engine::Task<void> StageSelectionView::DeactivationSteps(Engine::OwnerRef<StageSelectionView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  // Waits for the same start-up as ActivationSteps. If both are requested before it finishes, the
  // clean-up finds the new buttons only when the activation resumes first.
  co_await started;
  // Hidden at once as well: destruction waits for the end of the frame, and a rebuild in the
  // same frame must not lay its list out around the old buttons.
  for (auto* made : {&self->instantiatedButtons_, &self->instantiatedRewards_}) {
    for (auto& object : *made) {
      // An entry may already have been destroyed by other means, for example together with its
      // parent, and is then skipped.
      if (!object) continue;
      object->SetActive(false);
      Engine::Object::Destroy(object.Get());
    }
  }
  // Emptied only after both loops, so the next activation starts from lists without references to
  // destroyed objects.
  self->instantiatedButtons_.clear();
  self->instantiatedRewards_.clear();
}

}  // namespace Vantorel::View::HUB
