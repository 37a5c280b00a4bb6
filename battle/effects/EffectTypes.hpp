#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::Core::Effects {

// Registers the effect asset types content files name ("StatusEffectConfig").
void RegisterEffectTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel::Core::Effects
