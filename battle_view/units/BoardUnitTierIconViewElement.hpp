#pragma once

#include <vector>

#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel::View::Units {

// The unit's merge tier as an icon over it: once the unit is configured, `tierIcon` shows the
// sprite of `tierIcons` at the unit's zero-based tier (one sprite for each tier 0 to 3).
//
// A tier without a sprite is a content mistake: the set-up fails with std::out_of_range (logged
// as an unhandled error) and the element stays hidden rather than show another tier's icon.
//
//   {"$type": "BoardUnitTierIconViewElement", "tierIcon": {"$id": 7},
//    "tierIcons": [{"address": "Sprites/Tiers/Tier0", "image": "Art/Tiers/Tier0.svg"}, ...]}
class BoardUnitTierIconViewElement final : public BoardUnitViewElement {
 public:
  Engine::Ref<Engine::Image> tierIcon;
  std::vector<Engine::UiSprite> tierIcons;

  void Setup() override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Units
