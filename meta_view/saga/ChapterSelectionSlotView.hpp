#pragma once

#include <memory>
#include <vector>

#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "meta_view/saga/ChapterSelectionButtonView.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/views/common/View.hpp"
#include "stages/progression/ChapterConfig.hpp"

namespace Vantorel::View::HUB {

// One slot of the saga map: a chapter with its button, or a decorative piece between chapters.
// A chapter slot carries the authored sequences its chapter plays when it completes and when a
// completion before it unlocks it.
//   {"$type": "ChapterSelectionSlotView", "button": {"$id": 3},
//    "unlockingFeedback": {"$id": 8}, "completingFeedback": {"$id": 9}}
class ChapterSelectionSlotView : public Common::View<> {
 public:
  static constexpr const char* NewButtonNameFormat = "Chapter Button Slot [{0}]";
  static constexpr const char* TransitionSlotName = "Transition";

  using Common::View<>::Setup;
  void Setup(const std::shared_ptr<SagaMapSlotConfig>& config);
  void SetLocked();
  void SetUnlocked();
  void SetCompleted();

  ChapterSelectionButtonView* GetButton() const { return button_.Get(); }
  FeedbackSystem::FeedbackGroup* UnlockingFeedback() const { return unlockingFeedback_.Get(); }
  FeedbackSystem::FeedbackGroup* CompletingFeedback() const { return completingFeedback_.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;

 private:
  std::vector<Engine::Ref<Engine::RectTransform>> slotsAvailable_;
  Engine::Ref<ChapterSelectionButtonView> button_;
  Engine::Ref<FeedbackSystem::FeedbackGroup> unlockingFeedback_;
  Engine::Ref<FeedbackSystem::FeedbackGroup> completingFeedback_;
};

}  // namespace Vantorel::View::HUB
