#pragma once

#include "meta_view/hub/HubBarViews.hpp"
#include "meta_view/hub/HubSubScreenSetuperView.hpp"
#include "meta_view/saga/ChapterSelectionView.hpp"
#include "platform/core/OwnedRoutine.hpp"

namespace Vantorel::View::HUB {

// The hub's own panel. Its first showing completes the first-time flow and wires the settings
// button and the bottom bar, and builds the saga map; later showings re-centre the map.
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

  Engine::Ref<Engine::Button> settingsButtonPopupLoader_;
  Engine::Ref<HubBottomHudView> hubBottomHudView_;
  Engine::Ref<ChapterSelectionView> chapterSelectionView_;
  bool started_ = false;
};

}  // namespace Vantorel::View::HUB
