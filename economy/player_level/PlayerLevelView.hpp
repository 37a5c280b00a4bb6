#pragma once

#include <memory>
#include <string>

#include "economy/player_level/IPlayerLevelService.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace Mvp::PlayerLevel {

// The HUD's level label ("Lv 3") and experience bar, kept up to date once the services are up.
//
//   {"$type": "PlayerLevelView", "levelText": {"$id": 4}, "levelTextFormat": "Lv {0}",
//    "experienceFillImage": {"$id": 5}, "experienceFillStartOffset": 0.05,
//    "experienceFillEndOffset": 0.05}
//
// The bar's fill runs from the start offset to 1 minus the end offset as the experience of the
// level grows; at the top level it stays at about the start offset.
class PlayerLevelView : public Engine::Behaviour {
 public:
  PlayerLevelView();
  ~PlayerLevelView() override;

  void Deserialize(const Engine::FieldReader& fields) override;

  Engine::Ref<Engine::Text> levelText;
  std::string levelTextFormat = "Lv {0}";
  Engine::Ref<Engine::Image> experienceFillImage;
  float experienceFillStartOffset = 0.0f;
  float experienceFillEndOffset = 0.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> SubscribeWhenServicesAreReady(Engine::OwnerRef<PlayerLevelView> self);
  void RefreshLevel();
  void RefreshBar();
  // Taken out when the view goes, so that a later level-up never reaches a destroyed view.
  void Unsubscribe();

  std::shared_ptr<IPlayerLevelService> playerLevelService;
  Engine::Subscription levelUpSubscription;
  Engine::Subscription experienceSubscription;
};

}  // namespace Mvp::PlayerLevel
