/*
 * Ties the type names written in content assets to the classes created for them, so renaming one
 * here affects the assets that use it.
 */
#include "economy/gacha/GachaTypes.hpp"

#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/GachaResultGroup.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"

namespace BrannicGames::Gacha {

void RegisterGachaTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, GachaBoxConfig);
  ENGINE_REGISTER_TYPE(registry, GachaResultGroup);
  // The name is given as text, which keeps the namespace out of it.
  registry.Register<PitySystem::PityCountersConfig>("PityCountersConfig");
  registry.Register<System::Gacha::UnitCardGachaResultEntry>("UnitCardGachaResultEntry");
}

}  // namespace BrannicGames::Gacha
