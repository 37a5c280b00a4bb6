/*
 * Builds a card from two stored counters, rank and then level, each guarded by a rule that decides
 * whether it may rise. The rules and the level cap are closures that look up costs and balances
 * when called, so they follow the current state. They hold the card service weakly and throw if
 * they run after it is gone.
 */
#include "stages/cards/UnitCardFactory.hpp"

#include <stdexcept>
#include <string>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "platform/text/Format.hpp"
#include "stages/cards/CardProgressionDao.hpp"
#include "stages/progression/GenericLevel.hpp"

namespace Vantorel {

namespace {

using CardLevel = ProgressionSystem::GenericLevel<CardProgressionDao>;

std::shared_ptr<ICardService> Require(const std::weak_ptr<ICardService>& cardService) {
  auto service = cardService.lock();
  if (!service) throw std::logic_error("UnitCard: the card service is gone");
  return service;
}

// Without a registered credit service the balance reads as 0, so a level with a positive cost
// cannot be bought.
double SoftCurrencyBalance() {
  auto credits = ServiceLocator::GameServices::GetService<ICardCredits>();
  return credits ? credits->GetCreditValue(UnitCard::LevelUpCostCreditName) : 0.0;
}

}  // namespace

Engine::Task<std::shared_ptr<UnitCard>> UnitCardFactory::Create(std::shared_ptr<UnitCardConfig> unitCardConfig,
                                                                std::weak_ptr<ICardService> cardService) {
  if (!unitCardConfig) throw std::invalid_argument("UnitCard: a card needs its configuration");
  const std::string cardId = unitCardConfig->ID();
  const Rarities rarity = unitCardConfig->Rarity();

  // Rank rule: the copies held cover the copies the rank-up costs.
  CardLevel::CanIncreaseLevelRuleDelegate rankRule = [cardId, rarity, cardService](int rank) {
    return ICardService::GetUnitCardCreditAmount(cardId) >= Require(cardService)->GetRankConfig(rarity, rank).RankCardsRequired;
  };
  auto rankLoad = CardLevel::Create(Engine::Format(UnitCard::RankIDFormat, cardId),
                                    Constants::GameConstants::Cards::MaxRank, 0, std::move(rankRule));
  std::shared_ptr<CardLevel> rank = co_await rankLoad;

  // The cap watches the rank without owning it; once the rank is gone, the cap falls back to that
  // of rank 0.
  std::weak_ptr<CardLevel> weakRank = rank;
  ProgressionSystem::GetCompletionThresholdDelegate levelCap = [weakRank, rarity, cardService] {
    auto current = weakRank.lock();
    return Require(cardService)->GetRankConfig(rarity, current ? current->GetValue() : 0).LevelCap.ZeroBasedValue();
  };
  // Level rule: the soft currency held covers the cost of leaving the current level.
  CardLevel::CanIncreaseLevelRuleDelegate levelRule = [cardService](int level) {
    return SoftCurrencyBalance() >= Require(cardService)->GetLevelConfig(level).UpgradeSCCost;
  };
  auto levelLoad = CardLevel::Create(Engine::Format(UnitCard::LevelIDFormat, cardId), std::move(levelCap), 0,
                                     std::move(levelRule));
  std::shared_ptr<CardLevel> level = co_await levelLoad;

  // The closures captured copies of the id, rarity and service pointer, so moving the
  // configuration and counters into the card leaves them intact.
  co_return std::make_shared<UnitCard>(std::move(unitCardConfig), std::move(rank), std::move(level));
}

}  // namespace Vantorel
