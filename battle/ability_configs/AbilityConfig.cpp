/*
 * Building an ability goes through one process-wide function pointer, which must be installed
 * before the first GetAbility call.
 */
#include "battle/ability_configs/AbilityConfig.hpp"

#include <stdexcept>

namespace Vantorel {

namespace {

// The function-local static is initialised on first use, so a builder can be installed even during
// static initialisation.
AbilityConfig::Builder& InstalledBuilder() {
  static AbilityConfig::Builder builder = nullptr;
  return builder;
}

}  // namespace

void AbilityConfig::SetBuilder(Builder builder) { InstalledBuilder() = builder; }

std::shared_ptr<IAbility> AbilityConfig::GetAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) const {
  const Builder builder = InstalledBuilder();
  if (!builder) {
    throw std::logic_error("Ability '" + id + "' cannot be built before the ability types are registered (RegisterAbilityTypes)");
  }
  return builder(*this, std::move(viewMetadataOverride));
}

}  // namespace Vantorel
