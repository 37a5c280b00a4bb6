/*
 * Keeps the first-time step as one number in persistent data and answers each question by
 * comparing against it, so reaching a later step implies the earlier ones.
 */
#include "stages/progression/FTUEHelper.hpp"

#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IPersistentData.hpp"

namespace Vantorel {
namespace {

using Key = Constants::GameConstants::FTUE;

BrannicGames::IPersistentData& Data() {
  auto data = ServiceLocator::GameServices::GetService<BrannicGames::IPersistentData>();
  if (!data) throw std::logic_error("the first-time flow was asked before the persistent data was registered");
  return *data;
}

void Store(FTUEHelper::FTUEStep step) { Data().SetValue(Key::FTUECompletedKey, static_cast<int32_t>(step)); }

}  // namespace

void FTUEHelper::SetFTUEFirstPlay() { Store(FTUEStep::FirstPlay); }
void FTUEHelper::SetFTUESlideshowOver() { Store(FTUEStep::SlideshowOver); }
void FTUEHelper::SetFTUECompleted() { Store(FTUEStep::FirstGameplayOver); }

bool FTUEHelper::IsFtueStepEqualOrGreaterValue(FTUEStep ftueStep) {
  // The enum's numeric order matters here: a stored 1 passes SlideshowOver (1) but fails
  // FirstGameplayOver (2).
  return Data().GetValue<int32_t>(Key::FTUECompletedKey, 0) >= static_cast<int32_t>(ftueStep);
}

}  // namespace Vantorel
