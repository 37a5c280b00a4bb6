#pragma once

#include <cstdint>
#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle_view/cards/FactionView.hpp"
#include "battle_view/cards/UnitCardLevelView.hpp"
#include "battle_view/cards/UnitCardPortraitView.hpp"
#include "battle_view/cards/UnitCardRankView.hpp"
#include "battle_view/cards/UnitCardRarityView.hpp"
#include "battle_view/cards/UnitRoleView.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel {

// One unit card as a card face: level, rank stars, name, portrait, role and faction tags and a
// rarity frame. Bound to one card at a time; it follows that card's level and rank changes
// until it is bound to another card or destroyed. Every part is optional.
//   {"$type": "UnitCardView", "levelView": {"$id": 3}, "nameText": {"$id": 4},
//    "rarityFrameParent": {"$id": 5}, "commonFrameTemplate": {"$ref": "Templates/CommonCardFrame"},
//    "rareFrameTemplate": {"$ref": "Templates/RareCardFrame"}}
class UnitCardView : public Engine::Behaviour {
 public:
  Engine::Ref<UnitCardLevelView> levelView;
  Engine::Ref<UnitCardRankView> rankView;
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<UnitCardPortraitView> portraitView;
  Engine::Ref<UnitRoleView> roleView;
  Engine::Ref<FactionView> factionView;
  Engine::Ref<Engine::Transform> rarityFrameParent;
  std::shared_ptr<Engine::ObjectTemplate> commonFrameTemplate;
  std::shared_ptr<Engine::ObjectTemplate> rareFrameTemplate;
  Engine::Ref<UnitCardRarityView> InstancedCardRarityView;
  std::shared_ptr<::Vantorel::UnitCard> CurrentUnitCard;

  const std::shared_ptr<::Vantorel::UnitCard>& UnitCard() const { return CurrentUnitCard; }

  virtual void Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard);
  Engine::Task<void> UpdateLevel();
  virtual Engine::Task<void> UpdateRank();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  // The level and rank parts subscribe after their first redraw; a Setup in the meantime
  // makes that binding stale, and a stale part must not follow its card.
  static Engine::Task<void> BindLevelPart(Engine::OwnerRef<UnitCardView> self, uint64_t binding);
  static Engine::Task<void> BindRankPart(Engine::OwnerRef<UnitCardView> self, uint64_t binding);
  void OnCardLevelChanged(DataStructures::MultiBaseInt level);
  void OnCardRankChanged(DataStructures::MultiBaseInt rank);
  static Engine::Task<void> RedrawAfterRankChange(Engine::OwnerRef<UnitCardView> self);
  void RemoveCardHandlers();
  void SetRarityFrame(const UnitCardConfig& config);

  uint64_t binding_ = 0;
};

}  // namespace Vantorel
