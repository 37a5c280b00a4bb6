#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::PrivacyPolicy {

// The consent flow's scene component "CMPInitialScene".
void RegisterPrivacyTypes(Engine::TypeRegistry& registry);

}  // namespace BrannicGames::PrivacyPolicy
