#pragma once

#include <memory>
#include <vector>

#include "battle_view/arena/GameplayColorTintConfig.hpp"
#include "battle_view/arena/TintableAsset.hpp"
#include "platform/core/Behaviour.hpp"

namespace Vantorel {

// Tints every tintable sprite and tile map on its object and below from one colour
// configuration, by each one's layer. A scene or tool binding calls UpdateTints.
class SpriteListTinting : public Engine::Behaviour {
 public:
  std::shared_ptr<GameplayColorTintConfig> ConfigAsset;

  void UpdateTints();
  void SetTintList();
  void GetTintableComponents();
  void UpdateSpriteTints();

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::vector<Engine::Color32> _tintList;
  std::vector<ITintableAsset*> _assetListToTint;
};

}  // namespace Vantorel
