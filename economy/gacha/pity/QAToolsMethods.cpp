/*
 * Adds a tester action that writes the pity counters to the log. The logger and the gacha service
 * are looked up when the action runs, not when it is registered, so registering needs neither of
 * them.
 */
#include "economy/gacha/pity/QAToolsMethods.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/reflection/TesterAction.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/gacha/pity/IGachaService.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Gacha::PitySystem {

using ServiceLocator::GameServices;

void QAToolsMethods::RegisterTesterActions() {
  Vantorel::RegisterTesterAction(Vantorel::TesterAction(Category, "Log All PityCounters"),
                                 "QAToolsMethods::LogAllPityCountersSates", &LogAllPityCountersSates);
}

std::string QAToolsMethods::AllPityCountersText() {
  std::string text = "v| <color=yellow>All Pity Counters</color> |v\n";
  auto service = GameServices::GetService<IGachaService>();
  // Without the service the text is the heading alone.
  if (!service) return text;
  for (const std::string& id : service->GetAllPityCounterIds()) {
    const PityCounterState state = service->GetPityCounterState(id);
    // A count of 3 towards 10 gives "standard_epic : 3 / 10".
    text += Engine::Format("{0} : {1} / {2}", id, state.Counter, state.ForceDropThreshold) + "\n";
  }
  return text;
}

void QAToolsMethods::LogAllPityCountersSates() {
  auto logger = GameServices::GetService<ILogger>();
  // The text is built only once a logger is found; without one no counter is read.
  if (logger) logger->Log(GameLogTags::GACHA, AllPityCountersText());
}

}  // namespace BrannicGames::Gacha::PitySystem
