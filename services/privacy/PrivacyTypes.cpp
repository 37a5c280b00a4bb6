/*
 * Ties the scene component's type to its name in the registry the caller passes.
 */
#include "services/privacy/PrivacyTypes.hpp"

#include "services/privacy/cmp/CMPInitialScene.hpp"

namespace BrannicGames::PrivacyPolicy {

void RegisterPrivacyTypes(Engine::TypeRegistry& registry) { registry.Register<Vantorel::CMPInitialScene>("CMPInitialScene"); }

}  // namespace BrannicGames::PrivacyPolicy
