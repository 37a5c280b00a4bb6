#pragma once

#include <memory>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/CardLevelConfig.hpp"
#include "battle/cards/CardRankConfig.hpp"
#include "battle/cards/ILevel.hpp"
#include "battle/cards/PlayerUnitCardProgression.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// A card of the player's collection: its configuration with its level and rank counters.
// Levelling up costs soft currency, ranking up costs copies of the card (its own credit), and a
// higher rank raises the level cap. Each charge is subscribed to its counter and runs before
// the card's own level or rank event.
class UnitCard {
 public:
  static constexpr const char* LevelIDFormat = "level_{0}";
  static constexpr const char* RankIDFormat = "rank_{0}";
  // The name of CreditNames.SoftCurrency.
  static constexpr const char* LevelUpCostCreditName = "SoftCurrency";

  // A card without counters (the battle's own tests): level 0, rank 0, never increased.
  // std::invalid_argument for a null configuration.
  explicit UnitCard(std::shared_ptr<UnitCardConfig> cardConfig);
  // Over loaded counters; subscribes the rank and level charges.
  UnitCard(std::shared_ptr<UnitCardConfig> cardConfig, std::shared_ptr<ILevel> rank, std::shared_ptr<ILevel> level);
  ~UnitCard();
  UnitCard(const UnitCard&) = delete;
  UnitCard& operator=(const UnitCard&) = delete;

  // Raised with the new level or rank after a change.
  Engine::Event<DataStructures::MultiBaseInt> OnUnitCardLevelChanged;
  Engine::Event<DataStructures::MultiBaseInt> OnUnitCardRankChanged;

  const std::shared_ptr<UnitCardConfig>& CardConfig() const { return cardConfig_; }
  ::Vantorel::Rarities Rarity() const { return cardConfig_->Rarity(); }

  DataStructures::MultiBaseInt PlayerCardLevel() const { return level_ ? level_->GetValue() : 0; }
  DataStructures::MultiBaseInt PlayerCardRank() const { return rank_ ? rank_->GetValue() : 0; }
  DataStructures::MultiBaseInt PlayerCardCurrentLevelCap() const { return level_ ? level_->GetCap() : 0; }
  // A snapshot: later changes of the card do not reach it.
  std::shared_ptr<PlayerUnitCardProgression> CurrentPlayerUnitCardProgression() const;
  CardLevelConfig CurrentLevelConfig() const;
  CardRankConfig CurrentRankConfig() const;
  // Copies held over the copies the current rank-up needs; above 1 when more are held.
  float PlayerCardRankProgressionPercentage() const;

  // A new combat action for each of the tier's action arguments, in order; none for a tier the
  // card does not configure (which the configuration logs).
  std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> GetCombatActions(DataStructures::MultiBaseInt tier) const;

  IncreaseStatus CanIncreaseLevel() const;
  IncreaseStatus CanIncreaseRank() const;
  IncreaseStatus TryIncreaseLevel();
  // On success sends "CardRankUp" with the card name and the new one-based rank, then raises
  // the rank event.
  IncreaseStatus TryIncreaseRank();
  // One rank more without rule, charge, event or analytics (a new Rare card starts at rank 1).
  void ForceIncreaseRank();
  // QA: set the counter to max(value + amount, 0), charged or refunded as a change is.
  void DEBUG_ChangePlayerCardLevelByAmount(int amount);
  void DEBUG_ChangePlayerCardRankByAmount(int amount);

  // The attributes a player unit of this card would have at the tier with the level and rank
  // moved by the differences: the card views' preview of an upgrade.
  std::shared_ptr<Core::Attributes::IAttributesController> GetPlayerMetaProgressionBakedAttributesController(
      DataStructures::MultiBaseInt tier, int levelDiff, int rankDiff) const;

 private:
  void ChargeLevel(int from, int to);
  void ChargeRank(int from, int to);

  std::shared_ptr<UnitCardConfig> cardConfig_;
  std::shared_ptr<ILevel> rank_;
  std::shared_ptr<ILevel> level_;
};

}  // namespace Vantorel
