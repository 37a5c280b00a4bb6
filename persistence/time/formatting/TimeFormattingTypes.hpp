#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

// Registers the duration formatters as content types ("TimeSpanSimpleFormatter",
// "TimeSpanDynamicDurationFormatter"), so designers can author them as assets.
void RegisterTimeFormattingTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace BrannicGames::EpochTime::TimeFormatting
