#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_core/feedbacks/Feedback.hpp"
#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "meta_view/saga/ChapterSelectionSlotView.hpp"
#include "meta_view/saga/NewChapterFeedbackSlots.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace Vantorel::View::HUB {

// The saga map on the hub's own panel: one slot per saga-map slot in chapter order, centred on
// the last unlocked chapter, which becomes the selected one. When the last battle completed a
// chapter, the map plays that completion once: the states from before the victory, the slots'
// authored sequences, then the new states.
//   {"$type": "ChapterSelectionView", "scrollRect": {"$id": 3}, "scrollHolderTransform": {"$id": 4}}
class ChapterSelectionView : public Engine::Behaviour {
 public:
  static constexpr int BeforeVictoryStatesPriority = 0;
  static constexpr int AfterVictoryStatesPriority = 300;

  ChapterSelectionView();

  // Builds the map; called once, when the hub's panel first starts.
  void Setup();
  void FocusScrollOnCurrentUnlockedChapterSlot();

  const std::vector<std::pair<std::string, Engine::Ref<ChapterSelectionSlotView>>>& SlotViews() const { return slotViews_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  void SetupNewChapterFeedbacks(const NewChapterFeedbackSlots& slots);

  Engine::Ref<Engine::ScrollRect> scrollRect_;
  Engine::Ref<Engine::Transform> scrollHolderTransform_;
  std::optional<std::pair<Engine::Ref<ChapterSelectionSlotView>, std::shared_ptr<ChapterConfig>>> currentUnlockedChapter_;
  std::vector<std::pair<std::string, Engine::Ref<ChapterSelectionSlotView>>> slotViews_;
  FeedbackSystem::FeedbackRunner onOpenChapterSelectionFeedbackRunner_;
  // The two state steps around the slots' sequences; the runner holds them by address.
  std::vector<std::unique_ptr<FeedbackSystem::Feedback>> stateFeedbacks_;
};

}  // namespace Vantorel::View::HUB
