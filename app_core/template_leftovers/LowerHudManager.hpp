#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSprite.hpp"

namespace DesignSystem {

// A lower-HUD tab that marks itself as coming soon when its button starts out switched off.
//   {"$type": "LowerHudManager", "button": {"$id": 2}, "icon": {"$id": 3},
//    "blockedIcon": {"image": "Art/Icons/lock.svg"}, "textBlocked": {"$id": 4}}
class LowerHudManager : public Engine::Behaviour {
 public:
  static constexpr const char* kBlockedText = "Soon!";

  void Configure(Engine::Button* button, Engine::Image* icon, Engine::UiSprite blockedIcon, Engine::Text* textBlocked);
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Image> icon_;
  Engine::UiSprite blockedIcon_;
  Engine::Ref<Engine::Text> textBlocked_;
};

}  // namespace DesignSystem
