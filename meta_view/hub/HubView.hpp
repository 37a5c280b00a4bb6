#pragma once

#include "meta_view/hub/HubBarViews.hpp"
#include "meta_view/hub/HubSubScreenSetuperView.hpp"
#include "meta_view/saga/ChapterSelectionView.hpp"
#include "platform/core/OwnedRoutine.hpp"

namespace Vantorel::View::HUB {

// The hub's own panel. Its first showing completes the first-time flow and wires the settings
// button and the bottom bar, and builds the saga map; later showings re-centre the map.
// Under autoplay each showing leads on once the screens have settled: to the gacha panel while a
// box can be opened with tokens, to the card panel while a deck card can be upgraded, then to
// the stages through the play button (HubAutoPlay's errands).
//   {"$type": "HubView", "settingsButtonPopupLoader": {"$id": 3}, "hubBottomHudView": {"$id": 4},
//    "chapterSelectionView": {"$id": 5}}
class HubView : public HubSubScreenSetuperView {
 public:
  void ActivationSetup() override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  static Engine::Task<void> StartSteps(Engine::OwnerRef<HubView> self);
  void LeadOnByItself();
  Engine::Button* NextButtonByItself() const;

  Engine::Ref<Engine::Button> settingsButtonPopupLoader_;
  Engine::Ref<HubBottomHudView> hubBottomHudView_;
  Engine::Ref<ChapterSelectionView> chapterSelectionView_;
  bool started_ = false;
  // The last lead started; an earlier one still waiting presses nothing.
  int autoPlayLead_ = 0;
};

}  // namespace Vantorel::View::HUB
