#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::HUB {

// The hub's top bar: the settings button.
//   {"$type": "HubTopHudView", "settingsButtonPopupLoader": {"$id": 3}}
class HubTopHudView : public Engine::Behaviour {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // Wired at once; the button stays off until the services have started.
  void Start() override;

 private:
  Engine::Ref<Engine::Button> settingsButtonPopupLoader_;
};

// The hub's middle bar: the current chapter's number and the play button, which selects that
// chapter and opens the stage list. The chapter is the one current when the hub scene was made.
//   {"$type": "HubMiddleHudView", "currentChapterText": {"$id": 4}, "playUiButton": {"$id": 5},
//    "sideMenuHolder": {"$id": 6}}
class HubMiddleHudView : public Engine::Behaviour {
 public:
  Engine::Button* playButton() const { return playUiButton_.Get(); }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  static Engine::Task<void> StartSteps(Engine::OwnerRef<HubMiddleHudView> self);

  Engine::Ref<Engine::Transform> playButtonHolder_;
  Engine::Ref<Engine::Text> currentChapterText_;
  Engine::Ref<Engine::Button> playUiButton_;
  Engine::Ref<Engine::Transform> sideMenuHolder_;
};

// The hub panel's bottom bar, leading to the other panels. Its button named for the hub opens
// the stage list; the store and player-base buttons lead nowhere yet.
//   {"$type": "HubBottomHudView", "goToCardInventoryButtonSceneLoader": {"$id": 7}, ...}
class HubBottomHudView : public Engine::Behaviour {
 public:
  // Wires the inventory, stage-list and gacha buttons, in that order.
  void Setup();
  Engine::Button* cardsButton() const { return goToCardInventoryButtonSceneLoader_.Get(); }
  Engine::Button* gachaButton() const { return goToUnitsGachaSceneLoader_.Get(); }
  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<Engine::Button> goToStoreButtonSceneLoader_;
  Engine::Ref<Engine::Button> goToCardInventoryButtonSceneLoader_;
  Engine::Ref<Engine::Button> goToHubButtonSceneLoader_;
  Engine::Ref<Engine::Button> goToUnitsGachaSceneLoader_;
  Engine::Ref<Engine::Button> goToPlayerBaseSceneLoader_;
};

// The bottom bar of the other panels: one button back to the hub's own panel.
//   {"$type": "SecondaryBottomHudView", "goBackToHubButtonPopupLoader": {"$id": 8}}
class SecondaryBottomHudView : public Engine::Behaviour {
 public:
  void SetButtonActive(bool isActive);
  Engine::Button* backButton() const { return goBackToHubButtonPopupLoader_.Get(); }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> goBackToHubButtonPopupLoader_;
};

}  // namespace Vantorel::View::HUB
