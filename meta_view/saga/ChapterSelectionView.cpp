/*
 * Builds the saga map by instantiating a slot object for each slot config and remembering the
 * chapter slots in order. Setup then sizes the scroll content, centres the current chapter, and
 * splits the slots: ordinary ones are refreshed, while the one or two touched by a pending
 * completion get their looks from feedbacks given to a runner. The runner starts last, once
 * everything is subscribed. A slot with a missing or unsuitable template is logged and left out,
 * but a missing chapter service throws.
 */
#include "meta_view/saga/ChapterSelectionView.hpp"

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "meta_view/saga/ScrollContentFit.hpp"
#include "presentation/views/helpers/ScrollRectExtensions.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"

namespace Vantorel::View::HUB {

using ProgressionSystem::ProgressionState;
using ServiceLocator::GameServices;

namespace {

constexpr const char* kLogTag = "SagaMap";

void LogError(const std::string& message) {
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) logger->LogError(kLogTag, message);
}

// The slot's template, or null (with an error line) when the address names none.
std::shared_ptr<Engine::ObjectTemplate> SlotTemplateOf(const SagaMapSlotConfig& config) {
  auto* content = Engine::ContentDatabase::Current();
  if (!content || !content->FindByAddress(config.SagaMapSlotTemplate())) {
    LogError("The saga-map slot '" + config.name() + "' has no slot template at '" + config.SagaMapSlotTemplate() + "'");
    return nullptr;
  }
  auto slotTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplate>(content->LoadByAddress(config.SagaMapSlotTemplate()));
  // A failed load and an asset of another type both arrive here as null, so one check covers them.
  if (!slotTemplate) LogError("The saga-map slot template '" + config.SagaMapSlotTemplate() + "' is not an object template");
  return slotTemplate;
}

}  // namespace

ChapterSelectionView::ChapterSelectionView() = default;

void ChapterSelectionView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("scrollRect", scrollRect_);
  fields.Read("scrollHolderTransform", scrollHolderTransform_);
}

void ChapterSelectionView::Setup() {
  auto chapters = GameServices::GetService<IChapterService>();
  if (!chapters) throw std::logic_error("The saga map needs the chapter service");
  for (const auto& config : chapters->GetAllSagaMapSlotConfigs()) {
    auto slotTemplate = config ? SlotTemplateOf(*config) : nullptr;
    // One bad config costs only its own slot; the rest of the map is still built.
    if (!slotTemplate) continue;
    Engine::GameObject* copy = slotTemplate->Instantiate(scrollHolderTransform_.Get(), Engine::Vector3{0, 0, 0});
    auto* slot = copy->GetComponent<ChapterSelectionSlotView>();
    if (!slot) {
      LogError("The saga-map slot template '" + config->SagaMapSlotTemplate() + "' has no ChapterSelectionSlotView");
      continue;
    }
    slot->Setup(config);
    auto chapter = std::dynamic_pointer_cast<ChapterConfig>(config);
    // Decorative slots stay out of slotViews_, so neighbours in that list are consecutive chapters
    // even when a decoration stands between them on the map. The search for the next chapter below
    // depends on this.
    if (!chapter) continue;
    slotViews_.emplace_back(chapter->Id(), slot);
    // emplace replaces an earlier value, so with chapters 3 and 4 both Unlocked the map focuses on
    // 4.
    if (chapters->GetChapterState(chapter->Id()) == ProgressionState::Unlocked) currentUnlockedChapter_.emplace(slot, chapter);
  }
  if (scrollHolderTransform_) {
    if (auto* content = scrollHolderTransform_->gameObject().GetComponent<Engine::RectTransform>()) FitScrollContentHeight(*content, 0.0f);
  }
  // Comes after the height fit, because centring a slot depends on the final size of the content.
  FocusScrollOnCurrentUnlockedChapterSlot();

  std::vector<Engine::Ref<ChapterSelectionSlotView>> toUpdate;
  for (const auto& [id, slot] : slotViews_) toUpdate.push_back(slot);
  if (auto pending = SagaMapFeedbackHelper::GetPendingFeedback()) {
    NewChapterFeedbackSlots slots;
    for (size_t i = 0; i < slotViews_.size(); ++i) {
      // With chapters A, B, C and B pending, B is the completing slot and C the unlocking one;
      // with C pending the unlocking slot stays empty.
      if (slotViews_[i].first != *pending) continue;
      slots.CompletingSlotView = slotViews_[i].second;
      if (i + 1 < slotViews_.size()) slots.UnlockingSlotView = slotViews_[i + 1].second;
      break;
    }
    if (slots.CompletingSlotView) {
      // The animated slots are taken out of the normal refresh, which would compete with the state
      // steps that set their looks.
      std::erase(toUpdate, slots.CompletingSlotView);
      if (slots.UnlockingSlotView) std::erase(toUpdate, slots.UnlockingSlotView);
      SetupNewChapterFeedbacks(slots);
    } else {
      // Only a chapter of this map can complete; a stale id would otherwise wait here forever.
      LogError("The pending saga-map feedback names no chapter of the map: " + *pending);
      SagaMapFeedbackHelper::ClearPendingFeedback();
    }
  }
  for (auto& slot : toUpdate) {
    if (slot) slot->UpdateView().Forget();
  }
  onOpenChapterSelectionFeedbackRunner_.RunFeedbacks().Forget();
}

void ChapterSelectionView::FocusScrollOnCurrentUnlockedChapterSlot() {
  if (!currentUnlockedChapter_) return;
  auto& [slot, chapter] = *currentUnlockedChapter_;
  // Only the scrolling needs a live slot and scroll rect; the chapter becomes the selected one
  // below even without them.
  if (scrollRect_ && slot) {
    if (auto* rect = slot->gameObject().GetComponent<Engine::RectTransform>()) {
      Common::ScrollRectExtensions::SetChildRectInTheMiddle(*scrollRect_, *rect);
    }
  }
  if (auto chapters = GameServices::GetService<IChapterService>()) chapters->SetLastSelectedChapterConfig(chapter);
}

void ChapterSelectionView::SetupNewChapterFeedbacks(const NewChapterFeedbackSlots& slots) {
  // The pending id is used up before anything plays, so a map built later does not play the same
  // completion again.
  SagaMapFeedbackHelper::ClearPendingFeedback();
  auto& runner = onOpenChapterSelectionFeedbackRunner_;
  // CompletingSlotView must be set here, which Setup checks before calling; the unlocking slot may
  // be empty.
  if (auto* completing = slots.CompletingSlotView->CompletingFeedback()) runner.Subscribe(*completing);
  if (slots.UnlockingSlotView) {
    if (auto* unlocking = slots.UnlockingSlotView->UnlockingFeedback()) runner.Subscribe(*unlocking);
  }
  // Both steps capture the slots by value because they run after this method has returned, and
  // they test each reference again since a slot may be gone by then.
  auto beforeVictory = [slots] {
    if (slots.CompletingSlotView) slots.CompletingSlotView->SetUnlocked();
    if (slots.UnlockingSlotView) slots.UnlockingSlotView->SetLocked();
    return Engine::Tasks::CompletedTask();
  };
  auto afterVictory = [slots] {
    if (slots.CompletingSlotView) slots.CompletingSlotView->SetCompleted();
    if (slots.UnlockingSlotView) slots.UnlockingSlotView->SetUnlocked();
    return Engine::Tasks::CompletedTask();
  };
  // Each step is a separate heap object, so its address stays the same when the vector grows or
  // moves its pointers.
  stateFeedbacks_.push_back(std::make_unique<FeedbackSystem::Feedback>(beforeVictory, "", BeforeVictoryStatesPriority));
  stateFeedbacks_.push_back(std::make_unique<FeedbackSystem::Feedback>(afterVictory, "", AfterVictoryStatesPriority));
  for (auto& feedback : stateFeedbacks_) runner.Subscribe(*feedback);
}

}  // namespace Vantorel::View::HUB
