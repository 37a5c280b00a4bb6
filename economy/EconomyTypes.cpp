/*
 * Ties each of the economy's content classes to the name it is registered under, which is the
 * class name without its namespace.
 */
#include "economy/EconomyTypes.hpp"

#include "economy/credits/persistence/CreditConfig.hpp"
#include "economy/energy/EnergyConfig.hpp"
#include "economy/shop/CreditBuyable.hpp"

namespace Vantorel {

void RegisterEconomyTypes(Engine::TypeRegistry& registry) {
  registry.Register<BrannicGames::Persistence::CreditConfig>("CreditConfig");
  registry.Register<BrannicGames::Shop::CreditBuyable>("CreditBuyable");
  registry.Register<Energy::EnergyConfig>("EnergyConfig");
}

}  // namespace Vantorel
