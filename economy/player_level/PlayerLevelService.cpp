/*
 * Turns the experience credit into a player level with progress inside it, and requests the reward
 * of each level left behind. Create builds the object and awaits Init, which places the level from
 * the total and then listens for credit changes. Gains from AddExperience and from the credit both
 * run through IncrementExperience and CheckLevelUp, which raise the events. totalExperience
 * follows the credit, while currentLevelExperience counts from the start of the current level.
 */
#include "economy/player_level/PlayerLevelService.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/rewards/IRewardsService.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Mvp::PlayerLevel {

using ServiceLocator::GameServices;

namespace {

// The target reported at the top level. It is not 0, so a caller that divides progress by it gets
// a fraction near 0.
constexpr int32_t TopLevelExperience = std::numeric_limits<int32_t>::max();

// The value in 32 bits, truncated toward zero and held at the bounds (a NaN reads 0): a
// conversion past them would be undefined.
int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Floored as the level widgets show it: through single precision first.
int32_t FloorInSinglePrecision(double value) {
  // A float holds every whole number only up to 16777216, so 16777217 comes out as 16777216.
  return ToInt32(static_cast<double>(std::floor(static_cast<float>(value))));
}

void LogPlayerLevelError(const std::string& message) {
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) {
    logger->LogError(BrannicGames::GameLogTags::CREDITS, message);
  }
}

}  // namespace

Engine::Task<std::shared_ptr<IPlayerLevelService>> PlayerLevelService::Create(
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  auto service = std::make_shared<PlayerLevelService>(std::move(remoteConfig));
  co_await service->Init();
  co_return service;
}

PlayerLevelService::PlayerLevelService(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig)
    : remoteConfig(std::move(remoteConfig)) {}

// The handler captures this, so it must be removed before the object goes; credits is still null
// when Init never ran.
PlayerLevelService::~PlayerLevelService() {
  if (credits) credits->UnsubscribeCreditChanged(creditSubscription);
}

Engine::Task<void> PlayerLevelService::Init() {
  credits = GameServices::GetService<BrannicGames::ICredits>();
  if (!credits) throw std::logic_error("The player level needs ICredits in GameServices");
  currentLevel = 0;
  currentLevelExperience = totalExperience = credits->GetCreditValue(ExperienceCredit);

  std::optional<PlayerLevelConfigs> configs = remoteConfig->GetValue<PlayerLevelConfigs>(PlayerLevelConfigsKey);
  // Without a value there are no levels to reach: the player stays at the top level, level 1.
  if (!configs) LogPlayerLevelError("The remote value \"PlayerLevelConfigs\" is empty: no player levels are configured");
  if (configs) {
    for (size_t k = 0; k < configs->Configs.size(); ++k) playerLevelConfigsDict[static_cast<int32_t>(k)] = configs->Configs[k];
  }

  // With targets 100 and 150, a total of 270 leaves 170 at level index 1, then 20 at index 2,
  // where the top level ends the loop. An exact hit counts as reached: a total of 100 gives index
  // 1 with 0 left.
  while (!IsAtTopLevel() && currentLevelExperience >= GetExpToReachNextLevel()) {
    currentLevelExperience -= GetExpToReachNextLevel();
    ++currentLevel;
  }
  SendCurrentLevel();
  creditSubscription = credits->SubscribeCreditChanged([this](const std::string& name) { OnCreditChanged(name); });
  co_return;
}

int32_t PlayerLevelService::CurrentLevelExperience() const { return FloorInSinglePrecision(currentLevelExperience); }

int32_t PlayerLevelService::TotalExperience() const { return FloorInSinglePrecision(totalExperience); }

bool PlayerLevelService::IsAtTopLevel() const {
  // Two configured levels give targets to levels 1 and 2, so level 3 is the top.
  return currentLevel.OneBasedValue() > static_cast<int32_t>(playerLevelConfigsDict.size());
}

int32_t PlayerLevelService::GetExpToReachNextLevel() const {
  if (IsAtTopLevel()) return TopLevelExperience;
  return playerLevelConfigsDict.at(currentLevel.ZeroBasedValue()).TargetExp;
}

std::shared_ptr<Vantorel::IReward> PlayerLevelService::GetLevelReward(Vantorel::DataStructures::MultiBaseInt level) const {
  auto found = playerLevelConfigsDict.find(level.ZeroBasedValue());
  if (found == playerLevelConfigsDict.end()) return nullptr;
  return found->second.LevelUpReward;
}

// The gain is counted before the credit is written; the other way round, the handler would count
// it first and this call a second time.
void PlayerLevelService::AddExperience(int32_t experience) {
  IncrementExperience(experience);
  // Comes back through the credit handler with a difference of 0.
  credits->SetCredits(ExperienceCredit, totalExperience, ServicePlacement);
}

void PlayerLevelService::OnCreditChanged(const std::string& creditName) {
  if (creditName != ExperienceCredit) return;
  // Only whole points are taken and the rest stays as a difference: with a total of 100, a credit
  // of 100.6 adds 0 and a later 101.2 adds 1. A drop gives a negative amount, which lowers the
  // progress but never the level.
  IncrementExperience(ToInt32(credits->GetCreditValue(ExperienceCredit) - totalExperience));
}

void PlayerLevelService::IncrementExperience(int32_t experience) {
  totalExperience += experience;
  // A fraction left over from Init is dropped here: 20.7 plus 5 becomes 25.
  currentLevelExperience = static_cast<double>(CurrentLevelExperience()) + experience;
  onCurrentExperienceUpdated();
  CheckLevelUp();
}

void PlayerLevelService::CheckLevelUp() {
  // The top level has no threshold to pass, however much experience it holds.
  if (IsAtTopLevel()) return;
  // Read before the level moves on, because afterwards the same call returns the next level's
  // target.
  const int32_t threshold = GetExpToReachNextLevel();
  if (currentLevelExperience < threshold) return;

  if (std::shared_ptr<Vantorel::IReward> reward = GetLevelReward(currentLevel)) {
    if (auto rewards = GameServices::GetService<Vantorel::IRewardsService>()) {
      // Runs on by itself: its credits may arrive after this level-up's events.
      rewards->GiveSingleReward(reward, true).Forget();
    } else {
      LogPlayerLevelError("No rewards service to grant the level-up reward " + reward->Id());
    }
  }
  ++currentLevel;
  currentLevelExperience = static_cast<double>(CurrentLevelExperience()) - threshold;
  onCurrentExperienceUpdated();
  onLevelUp();
  // One gain can cross several levels. Each pass moves up one level or returns, so the depth is
  // bounded by the number of configured levels.
  CheckLevelUp();

  // After the recursion: one event per level crossed, each with the level finally reached.
  if (auto analytics = GameServices::GetService<BrannicGames::Analytics::IAnalytics>()) {
    analytics->SendEvent("LevelUp", BrannicGames::Analytics::AnalyticsParameterList{
                                        BrannicGames::Analytics::AnalyticsParameter("Value", currentLevel.OneBasedValue())});
  }
  SendCurrentLevel();
}

void PlayerLevelService::SendCurrentLevel() const {
  if (auto analytics = GameServices::GetService<BrannicGames::Analytics::IAnalytics>()) {
    analytics->SetUserProperty("current_level", std::to_string(currentLevel.OneBasedValue()));
  }
}

}  // namespace Mvp::PlayerLevel
