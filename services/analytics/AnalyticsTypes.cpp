/*
 * Ties the name "RoutineHost" to its class in the registry the caller passes in.
 */
#include "services/analytics/AnalyticsTypes.hpp"

#include "services/analytics/RoutineHost.hpp"

namespace BrannicGames::Analytics {

void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
  registry.Register<Firebase::RoutineHost>("RoutineHost");
}

}  // namespace BrannicGames::Analytics
