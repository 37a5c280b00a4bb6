/*
 * Ties each formatter class to its AssetName in the given registry; that string is the link to
 * authored content, so renaming one cuts off assets written under the old name.
 */
#include "persistence/time/formatting/TimeFormattingTypes.hpp"

#include "persistence/time/formatting/TimeSpanDynamicDurationFormatter.hpp"
#include "persistence/time/formatting/TimeSpanSimpleFormatter.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

void RegisterTimeFormattingTypes(Engine::TypeRegistry& registry) {
  registry.Register<TimeSpanSimpleFormatter>(TimeSpanSimpleFormatter::AssetName);
  registry.Register<TimeSpanDynamicDurationFormatter>(TimeSpanDynamicDurationFormatter::AssetName);
}

}  // namespace BrannicGames::EpochTime::TimeFormatting
