#pragma once

#include <vector>

#include "battle/cards/Rarities.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel {

// The frame of a card face, made for one rarity. Screens tint its images and show or hide its
// level area; drawing it changes nothing.
//   {"$type": "UnitCardRarityView", "ViewObject": 100, "imagesToApplyEffect": [{"$id": 3}],
//    "levelHolder": {"$id": 4}}
class UnitCardRarityView : public ::Vantorel::View::Common::View<Rarities> {
 public:
  std::vector<Engine::Ref<Engine::Image>> imagesToApplyEffect;
  Engine::Ref<Engine::GameObject> levelHolder;

  Rarities Rarity() const { return ViewObject; }
  const std::vector<Engine::Ref<Engine::Image>>& ImagesToApplyEffect() const { return imagesToApplyEffect; }
  Engine::GameObject* LevelHolder() const { return levelHolder.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override {}
};

}  // namespace Vantorel
