#include "battle/cards/UnitCard.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "persistence/database/SaveAction.hpp"
#include "platform/text/Format.hpp"
#include "services/analytics/GameAnalytics.hpp"

namespace Vantorel {

namespace {

using ServiceLocator::GameServices;

constexpr const char* kMultiStepTail =
    " but multi-level progression is not currently supported (will proceed with wrong calculation for the time being)";

std::shared_ptr<ICardService> RequireCardService() {
  auto service = GameServices::GetService<ICardService>();
  if (!service) throw std::logic_error("UnitCard: the card service is not registered");
  return service;
}

std::shared_ptr<ICardCredits> RequireCredits() {
  auto credits = GameServices::GetService<ICardCredits>();
  if (!credits) throw std::logic_error("UnitCard: the credits are not registered");
  return credits;
}

// A change of more than one step is charged at the rate of the step it starts from, after a
// warning that says so.
void WarnOfMultiStepChange(const char* format, int steps) {
  if (std::abs(steps) <= 1) return;
  Core::Units::BattleLogger()->LogWarning(BrannicGames::GameLogTags::CARDS, Engine::Format(format, steps) + kMultiStepTail);
}

// Takes the price of the steps from the credit (a negative change gives it back).
void Charge(const std::string& creditName, int pricePerStep, int steps) {
  auto credits = RequireCredits();
  const double balance = credits->GetCreditValue(creditName);
  credits->SetCredits(creditName, balance - static_cast<double>(pricePerStep) * steps,
                      Constants::GameConstants::Credits::CardProgressionPlacement);
}

}  // namespace

UnitCard::UnitCard(std::shared_ptr<UnitCardConfig> cardConfig) : cardConfig_(std::move(cardConfig)) {
  if (!cardConfig_) throw std::invalid_argument("UnitCard: a card needs its configuration");
}

UnitCard::UnitCard(std::shared_ptr<UnitCardConfig> cardConfig, std::shared_ptr<ILevel> rank,
                   std::shared_ptr<ILevel> level)
    : UnitCard(std::move(cardConfig)) {
  if (!rank || !level) throw std::invalid_argument("UnitCard: a card needs its level and rank counters");
  rank_ = std::move(rank);
  level_ = std::move(level);
  rank_->OnChangeEvent().Add(this, &UnitCard::ChargeRank);
  level_->OnChangeEvent().Add(this, &UnitCard::ChargeLevel);
}

UnitCard::~UnitCard() {
  if (rank_) rank_->OnChangeEvent().Remove(this, &UnitCard::ChargeRank);
  if (level_) level_->OnChangeEvent().Remove(this, &UnitCard::ChargeLevel);
}

std::shared_ptr<PlayerUnitCardProgression> UnitCard::CurrentPlayerUnitCardProgression() const {
  return std::make_shared<PlayerUnitCardProgression>(PlayerCardLevel(), PlayerCardRank());
}

CardLevelConfig UnitCard::CurrentLevelConfig() const { return RequireCardService()->GetLevelConfig(PlayerCardLevel()); }

CardRankConfig UnitCard::CurrentRankConfig() const {
  return RequireCardService()->GetRankConfig(Rarity(), PlayerCardRank());
}

float UnitCard::PlayerCardRankProgressionPercentage() const {
  const double held = ICardService::GetUnitCardCreditAmount(cardConfig_->ID());
  return static_cast<float>(held) / static_cast<float>(CurrentRankConfig().RankCardsRequired);
}

std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> UnitCard::GetCombatActions(
    DataStructures::MultiBaseInt tier) const {
  std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> actions;
  if (const auto* args = cardConfig_->CombatActionArgsArray(tier.ZeroBasedValue())) {
    actions.reserve(args->size());
    for (const CombatActionArgs& arg : *args) actions.push_back(arg.GetCombatAction());
  }
  return actions;
}

IncreaseStatus UnitCard::CanIncreaseLevel() const {
  return level_ ? level_->CanIncrease() : IncreaseStatus::AlreadyCompleted;
}

IncreaseStatus UnitCard::CanIncreaseRank() const {
  return rank_ ? rank_->CanIncrease() : IncreaseStatus::AlreadyCompleted;
}

// A level-up or rank-up is one action in the save: the new level and what it cost are written
// together or not at all (a failure is told to the player through the save failures, and the
// level and the credits in memory go back to what the file holds).
IncreaseStatus UnitCard::TryIncreaseLevel() {
  if (!level_) return IncreaseStatus::AlreadyCompleted;
  BrannicGames::Database::SaveAction action("the level-up of card " + cardConfig_->ID());
  const IncreaseStatus status = level_->TryIncrease();
  action.Finish().Forget();
  if (status == IncreaseStatus::Successful) OnUnitCardLevelChanged.Invoke(PlayerCardLevel());
  return status;
}

IncreaseStatus UnitCard::TryIncreaseRank() {
  if (!rank_) return IncreaseStatus::AlreadyCompleted;
  BrannicGames::Database::SaveAction action("the rank-up of card " + cardConfig_->ID());
  const IncreaseStatus status = rank_->TryIncrease();
  action.Finish().Forget();
  if (status != IncreaseStatus::Successful) return status;
  if (auto analytics = GameServices::GetService<GameAnalytics>()) {
    analytics->SendCardRankUp(cardConfig_->Name(), PlayerCardRank().OneBasedValue());
  }
  OnUnitCardRankChanged.Invoke(PlayerCardRank());
  return status;
}

void UnitCard::ForceIncreaseRank() {
  if (rank_) rank_->ForceIncreaseByAmount(1);
}

void UnitCard::DEBUG_ChangePlayerCardLevelByAmount(int amount) {
  if (!level_) return;
  level_->SetValue(std::max(level_->GetValue() + amount, 0));
  OnUnitCardLevelChanged.Invoke(PlayerCardLevel());
}

void UnitCard::DEBUG_ChangePlayerCardRankByAmount(int amount) {
  if (!rank_) return;
  rank_->SetValue(std::max(rank_->GetValue() + amount, 0));
  OnUnitCardRankChanged.Invoke(PlayerCardRank());
}

std::shared_ptr<Core::Attributes::IAttributesController> UnitCard::GetPlayerMetaProgressionBakedAttributesController(
    DataStructures::MultiBaseInt tier, int levelDiff, int rankDiff) const {
  return PlayerUnitCardProgression(PlayerCardLevel(), PlayerCardRank())
      .GetProgressionAttributesController(*cardConfig_, tier, levelDiff, rankDiff);
}

// Priced at the level the change starts from, so a QA decrease gives back what the level
// before it cost.
void UnitCard::ChargeLevel(int from, int to) {
  const int steps = to - from;
  WarnOfMultiStepChange("UnitCard - Trying to progress [{0}] Levels,", steps);
  Charge(LevelUpCostCreditName, RequireCardService()->GetLevelConfig(PlayerCardLevel() - steps).UpgradeSCCost, steps);
}

// The copies are read from and written to the same credit, named from the id as it is: a
// number read from the id could name another card's credit ("0006" or a non-numeric id).
void UnitCard::ChargeRank(int from, int to) {
  const int steps = to - from;
  WarnOfMultiStepChange("UnitCard - Trying progress [{0}] Ranks,", steps);
  Charge(ICardService::GetUnitCardCreditId(cardConfig_->ID()),
         RequireCardService()->GetRankConfig(Rarity(), PlayerCardRank() - steps).RankCardsRequired, steps);
}

}  // namespace Vantorel
