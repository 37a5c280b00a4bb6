#pragma once

#include <memory>
#include <string>

#include "battle/cards/UnitCardConfig.hpp"
#include "economy/gacha/GachaResultEntry.hpp"
#include "platform/content/AssetReference.hpp"

namespace System::Gacha {

// The game's one kind of gacha entry: one copy of a unit card.
//
//   {"$type": "UnitCardGachaResultEntry", "name": "UnitCard_002", "relatedCardConfig": "cards/002"}
//
// The card is named by its address and loaded at its first use, so a box can be loaded (and
// shown in a list of boxes) before every card it can hand out is.
class UnitCardGachaResultEntry : public BrannicGames::Gacha::GachaResultEntry {
 public:
  static constexpr int CardAmountToGive = 1;

  // The card this entry hands out; null, with an error under "Gacha", when its address names no
  // card.
  std::shared_ptr<Vantorel::UnitCardConfig> UnitCardConfig();
  const Engine::AssetReference<Vantorel::UnitCardConfig>& RelatedCardConfigReference() const { return relatedCardConfig; }
  void SetRelatedCardConfig(std::shared_ptr<Vantorel::UnitCardConfig> config);

  // Gives the card through the card service with the placement "Gacha": a card the player lacks
  // becomes owned, else its credit grows by one. An entry that names no card grants nothing.
  void ExecuteResult(const std::shared_ptr<BrannicGames::Gacha::GachaResultGroup>& resultGroup) override;
  // Not supported: throws std::logic_error at once.
  Engine::Task<void> ExecuteResultAsync(const std::shared_ptr<BrannicGames::Gacha::GachaResultGroup>& resultGroup) override;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::AssetReference<Vantorel::UnitCardConfig> relatedCardConfig;
  std::shared_ptr<Vantorel::UnitCardConfig> loadedCardConfig;
};

}  // namespace System::Gacha
