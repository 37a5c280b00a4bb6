#pragma once

#include <memory>

#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/common/View.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "stages/progression/ProgressionState.hpp"

namespace Vantorel::View::HUB {

// A chapter's button on the saga map: its number, a click that selects the chapter and shows
// its stage list, and the look of its progression state. The state sets whether the button can
// be used at once; the authored event of the state follows four frames later, so that the
// visuals start after the map has been laid out.
//   {"$type": "ChapterSelectionButtonView", "stageLabel": {"$id": 3}, "button": {"$id": 4},
//    "lockedChapter": [...], "completingChapter": [...], "completedChapter": [...],
//    "unlockingChapter": [...], "unlockedChapter": [...]}
class ChapterSelectionButtonView : public Common::View<std::shared_ptr<ChapterConfig>> {
 public:
  static constexpr const char* NewPrefabInstantiatedNameFormat = "Chapter Button [{0}]";
  static constexpr int StateEventDelayFrames = 4;

  const std::shared_ptr<ChapterConfig>& GetChapterConfig() const { return ViewObject; }
  Engine::Button* GetButton() const { return button_.Get(); }

  void Setup(std::shared_ptr<ChapterConfig> chapterConfig) override;

  void SetButtonLocked();
  void SetButtonUnlocking();
  void SetButtonUnlocked();
  void SetButtonCompleting();
  void SetButtonCompleted();
  void SetButtonAvailabilityState(ProgressionSystem::ProgressionState state);

  // Wires a button to select the chapter and then show its stage list.
  static void SetButtonInteraction(std::shared_ptr<ChapterConfig> chapterConfig, Engine::Button* button);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;

 private:
  using StateEvent = Engine::WiredEvent<> ChapterSelectionButtonView::*;
  void InvokeLater(StateEvent stateEvent);
  static Engine::Task<void> InvokeAfterFrames(Engine::OwnerRef<ChapterSelectionButtonView> self, StateEvent stateEvent);

  Engine::Ref<Engine::Text> stageLabel_;
  Engine::Ref<Engine::Button> button_;
  Engine::WiredEvent<> lockedChapter_;
  Engine::WiredEvent<> completingChapter_;
  Engine::WiredEvent<> completedChapter_;
  Engine::WiredEvent<> unlockingChapter_;
  Engine::WiredEvent<> unlockedChapter_;
};

}  // namespace Vantorel::View::HUB
