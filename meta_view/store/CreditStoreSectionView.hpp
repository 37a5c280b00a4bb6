#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IBuyable.hpp"
#include "meta_view/store/CreditStoreCardView.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::Store {

// One section of the credit store: its title and a card per buyable, in order. A buyable
// without a price cannot be shown or bought; it is left out with a warning.
//   {"$type": "CreditStoreSectionView", "sectionNameText": {"$id": 3}, "gridContent": {"$id": 4},
//    "creditStoreCardPrefab": {"$ref": "Templates/CreditStoreCard"}}
class CreditStoreSectionView : public Engine::Behaviour {
 public:
  // Players read a section under its key in the table "General": the prefix and the section's
  // name in lower case with underscores ("Hard Currency" → "store_section_hard_currency").
  static constexpr const char* SectionKeyPrefix = "store_section_";
  static std::string SectionNameKey(const std::string& sectionName);

  using BuyableList = std::vector<std::shared_ptr<BrannicGames::Shop::ICreditBuyable>>;

  void Setup(const std::string& sectionName, const BuyableList& buyables);
  void InstantiateBuyables(const BuyableList& buyables);

  const std::vector<Engine::Ref<CreditStoreCardView>>& Cards() const { return cards_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<Engine::Text> sectionNameText_;
  Engine::Ref<Engine::Transform> gridContent_;
  std::shared_ptr<Engine::ObjectTemplate> creditStoreCardPrefab_;
  std::vector<Engine::Ref<CreditStoreCardView>> cards_;
};

}  // namespace Vantorel::View::Store
