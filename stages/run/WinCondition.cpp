/*
 * Picks the rule that decides a room's win from the configured type and evaluates it against the
 * units on the board. The single-unit rule binds to the unit the units service names when the
 * strategy is built, so that unit must be known to the service by then. When no such rule can be
 * built, the all-units rule stands in.
 */
#include "stages/run/WinCondition.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

namespace {

std::shared_ptr<Core::Units::IBoardUnitsService> Units() {
  return ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
}

}  // namespace

bool AllUnitsWinConditionStrategy::HasWon() const {
  auto units = Units();
  // A missing units service counts as no enemies left, hence as a win.
  return !units || !units->AreThereUnitsFromTeam(Core::Units::Teams::Teams::Enemies);
}

SpecificUnitWinConditionStrategy::SpecificUnitWinConditionStrategy(Core::Units::BoardUnit* boardUnit)
    : boardUnit_(boardUnit) {}

bool SpecificUnitWinConditionStrategy::HasWon() const {
  const Core::Units::BoardUnit* unit = boardUnit_.Get();
  // The null test comes first because the other two dereference the unit.
  return !unit || !unit->IsAlive() || unit->CurrentState() == Core::Units::UnitStates::Defeat;
}

std::unique_ptr<WinConditionStrategy> WinConditionArgs::GetWinConditionStrategy() const {
  switch (winConditionType) {
    case WinConditionType::AllUnits:
      return std::make_unique<AllUnitsWinConditionStrategy>();
    case WinConditionType::SpecificUnit: {
      auto units = Units();
      if (Core::Units::BoardUnit* unit = units ? units->GetWinConditionUnit() : nullptr) {
        return std::make_unique<SpecificUnitWinConditionStrategy>(unit);
      }
      // Reached when there is no units service or it names no unit.
      return GetDefaultWinCondition(Engine::Format("{0} win condition wasn't configured correctly!", winConditionType));
    }
  }
  // Only a value outside the enum, such as 300, gets here, since both cases return.
  return GetDefaultWinCondition(Engine::Format("{0} is not yet implemented!", winConditionType));
}

std::unique_ptr<WinConditionStrategy> WinConditionArgs::GetDefaultWinCondition(const std::string& message) {
  const std::string line = message + "\nUsing default: AllUnitsWinConditionStrategy";
  if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>()) {
    logger->LogError(BrannicGames::GameLogTags::STAGE, line);
  } else {
    // Keeps the fallback reported when no logger is registered.
    Engine::Log::Error(line);
  }
  return std::make_unique<AllUnitsWinConditionStrategy>();
}

void WinConditionArgs::Deserialize(const Engine::FieldReader& fields) { fields.Read("winConditionType", winConditionType); }

}  // namespace Vantorel
