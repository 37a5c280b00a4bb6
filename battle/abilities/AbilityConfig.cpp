/*
 * Builds a runtime ability from its configuration: metadata, effects, chain ability, then the
 * class that matches the type. The chain is built by recursion, with the configs under
 * construction kept in a list that stops it from looping. Content errors are logged and worked
 * around, so the caller still gets an ability.
 */
#include "battle/abilities/AbilityConfig.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/abilities/CasterMovementAbility.hpp"
#include "battle/abilities/DirectAbility.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/TargetMovementAbility.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Effects::BattleServices;

std::shared_ptr<IAbility> AbilityConfig::GetAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) const {
  return BuildAbility(std::move(viewMetadataOverride));
}

std::shared_ptr<Ability> AbilityConfig::BuildAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) const {
  // Starts empty for each build and is shared by reference through the recursion.
  std::vector<const AbilityConfig*> chain;
  return BuildAbility(std::move(viewMetadataOverride), chain);
}

std::shared_ptr<Ability> AbilityConfig::BuildAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride,
                                                     std::vector<const AbilityConfig*>& chain) const {
  Ability::Parts parts;
  parts.id = id;
  // Not a conditional expression: with the member copied on one side, it would copy both sides.
  if (viewMetadataOverride) {
    // The override applies to this ability alone; chained ones are built with a null override and
    // use their own config's metadata.
    parts.viewMetadata = std::move(viewMetadataOverride);
  } else {
    parts.viewMetadata = viewMetadata;
  }
  for (const Core::Effects::EffectArgs& args : effectArgs) {
    // Caught inside the loop, so one unknown type costs one effect: with the second of three
    // unknown, the first and third remain, in order. Other exceptions pass through.
    try {
      parts.effects.push_back(args.GetEffect());
    } catch (const std::out_of_range&) {
      // Reported when the configuration was read; the ability works without that effect.
      BattleServices::Logger()->LogError(
          BrannicGames::GameLogTags::ABILITY,
          Engine::Format("'{0}' leaves out an effect of unknown type {1}", id, static_cast<int>(args.effectType)));
    }
  }
  if (chainAbilityConfig) {
    // Added before the search, so a config that chains to itself is found too. If A chains to B
    // and B back to A, building A lists A, building B lists A and B, and B finds A there: the
    // result is A chained to B, with B ending the chain.
    chain.push_back(this);
    if (std::find(chain.begin(), chain.end(), chainAbilityConfig.get()) != chain.end()) {
      BattleServices::Logger()->LogError(
          BrannicGames::GameLogTags::ABILITY,
          Engine::Format("[AbilityConfig] Can't use the same Ability as chain Ability: the chain of '{0}' comes back to "
                         "'{1}', so it ends at '{0}'",
                         id, chainAbilityConfig->id));
    } else {
      parts.chainAbility = chainAbilityConfig->BuildAbility(nullptr, chain);
    }
    chain.pop_back();
  }

  // Each case returns, so `parts` is moved from once at most and is still whole for the fallback
  // below, which is reached when the type matches none of the cases.
  switch (type) {
    case AbilityType::Direct:
      return std::make_shared<DirectAbility>(std::move(parts));
    case AbilityType::EntitySpawn:
      return std::make_shared<EntitySpawnAbility>(std::move(parts), abilityEntityArgs);
    case AbilityType::CasterMovement:
      return std::make_shared<CasterMovementAbility>(std::move(parts), abilityCasterMovementArgs);
    case AbilityType::TargetForcedMovement:
      return std::make_shared<TargetMovementAbility>(std::move(parts), abilityTargetMovementArgs);
  }
  BattleServices::Logger()->LogWarning(
      BrannicGames::GameLogTags::ABILITY,
      Engine::Format("Ability type '{0}' does not have a strategy, using {1} instead", type, AbilityType::Direct));
  return std::make_shared<DirectAbility>(std::move(parts));
}

}  // namespace Vantorel
