/*
 * Defines the two build environments with explicit numbers and pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::BuildSetuper::Runtime {

enum class BuildEnvironment : int32_t { Dev = 0, Prod = 1 };
ENGINE_ENUM_NAMES(BuildEnvironment, {BuildEnvironment::Dev, "Dev"}, {BuildEnvironment::Prod, "Prod"});

}  // namespace BrannicGames::BuildSetuper::Runtime
