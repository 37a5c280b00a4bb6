/*
 * Builds abilities from their configs outside the config class, and gives that class a function
 * through which it can reach this code. Build starts an empty chain list and BuildInChain does the
 * work, calling itself for each chained config. Effects come from EffectFactory, and the config's
 * type picks the class, with a direct ability as the fallback.
 */
#include "battle/abilities/AbilityFactory.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/abilities/CasterMovementAbility.hpp"
#include "battle/abilities/DirectAbility.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/TargetMovementAbility.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/effects/EffectFactory.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Effects::BattleServices;

namespace {

// `chain` holds the configs of the abilities being built around this one, so that a chain that
// comes back to one of them is cut instead of being built for ever.
std::shared_ptr<Ability> BuildInChain(const AbilityConfig& config,
                                      std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride,
                                      std::vector<const AbilityConfig*>& chain) {
  // Filled step by step and then moved into the constructor; the config itself is only read, so it
  // can be built from again.
  Ability::Parts parts;
  parts.id = config.id;
  // Not a conditional expression: with the member copied on one side, it would copy both sides.
  if (viewMetadataOverride) {
    parts.viewMetadata = std::move(viewMetadataOverride);
  } else {
    parts.viewMetadata = config.viewMetadata;
  }
  for (const Core::Effects::EffectArgs& args : config.effectArgs) {
    // Only an out_of_range error is treated as an unknown effect type and skipped; anything else
    // leaves the build.
    try {
      parts.effects.push_back(Core::Effects::EffectFactory::Make(args));
    } catch (const std::out_of_range&) {
      // Reported when the configuration was read; the ability works without that effect.
      BattleServices::Logger()->LogError(
          BrannicGames::GameLogTags::ABILITY,
          Engine::Format("'{0}' leaves out an effect of unknown type {1}", config.id, static_cast<int>(args.effectType)));
    }
  }
  if (config.chainAbilityConfig) {
    // The list holds plain pointers and compares addresses, so two separate configs with the same
    // id are not taken for a loop. The configs must outlive the build, not the list.
    chain.push_back(&config);
    if (std::find(chain.begin(), chain.end(), config.chainAbilityConfig.get()) != chain.end()) {
      BattleServices::Logger()->LogError(
          BrannicGames::GameLogTags::ABILITY,
          Engine::Format("[AbilityConfig] Can't use the same Ability as chain Ability: the chain of '{0}' comes back to "
                         "'{1}', so it ends at '{0}'",
                         config.id, config.chainAbilityConfig->id));
    } else {
      // A null override makes the chained ability show its own metadata, not that of the ability
      // it follows.
      parts.chainAbility = BuildInChain(*config.chainAbilityConfig, nullptr, chain);
    }
    // Undoes the push above, so the caller finds its list as it left it.
    chain.pop_back();
  }

  // There is no default case: a type outside the four, such as a bad number cast to the enum,
  // drops out of the switch to the warning. Every branch uses make_shared because Ability::Cast
  // calls shared_from_this, which needs a shared owner.
  switch (config.type) {
    case AbilityType::Direct:
      return std::make_shared<DirectAbility>(std::move(parts));
    case AbilityType::EntitySpawn:
      return std::make_shared<EntitySpawnAbility>(std::move(parts), config.abilityEntityArgs);
    case AbilityType::CasterMovement:
      return std::make_shared<CasterMovementAbility>(std::move(parts), config.abilityCasterMovementArgs);
    case AbilityType::TargetForcedMovement:
      return std::make_shared<TargetMovementAbility>(std::move(parts), config.abilityTargetMovementArgs);
  }
  BattleServices::Logger()->LogWarning(
      BrannicGames::GameLogTags::ABILITY,
      Engine::Format("Ability type '{0}' does not have a strategy, using {1} instead", config.type, AbilityType::Direct));
  return std::make_shared<DirectAbility>(std::move(parts));
}

// Gives the builder the interface return type. A shared_ptr<Ability> converts to a
// shared_ptr<IAbility>, but a pointer to a function returning one does not convert to a pointer to
// a function returning the other, so Build cannot stand in directly.
std::shared_ptr<IAbility> BuildAsInterface(const AbilityConfig& config,
                                           std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) {
  return AbilityFactory::Build(config, std::move(viewMetadataOverride));
}

}  // namespace

std::shared_ptr<Ability> AbilityFactory::Build(const AbilityConfig& config,
                                               std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) {
  // A fresh list for each call, so separate builds do not affect one another's loop check.
  std::vector<const AbilityConfig*> chain;
  return BuildInChain(config, std::move(viewMetadataOverride), chain);
}

// Passes a plain function pointer, so no factory object has to be kept alive. It has to run before
// anything relies on the config's builder being this one.
void AbilityFactory::Install() { AbilityConfig::SetBuilder(&BuildAsInterface); }

}  // namespace Vantorel
