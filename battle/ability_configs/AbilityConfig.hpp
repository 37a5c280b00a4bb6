#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/metadata/Metadata.hpp"
#include "battle/ability_configs/AbilityCasterMovementArgs.hpp"
#include "battle/ability_configs/AbilityTargetMovementArgs.hpp"
#include "battle/ability_configs/AbilityType.hpp"
#include "battle/ability_configs/AbilityEntityArgs.hpp"
#include "battle/combat_actions/IAbilityConfig.hpp"
#include "battle/effect_configs/EffectArgs.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel {

// A designer-authored ability:
//   {"$type": "AbilityConfig", "address": "abilities/...", "id": "...", "type": "EntitySpawn",
//    "abilityEntityArgs": {...}, "abilityCasterMovementArgs": {...}, "abilityTargetMovementArgs": {...},
//    "effectArgs": [{...}], "chainAbilityConfig": {"$ref": "abilities/..."}, "viewMetadata": {...}}
// Only the settings of `type` are used. A chain that comes back to an ability already in it
// cannot be loaded (the content refuses cycles of references); one built in code is cut there
// with an error.
class AbilityConfig : public Engine::Asset, public IAbilityConfig {
 public:
  std::string id;
  AbilityType type = AbilityType::Direct;
  AbilityEntityArgs abilityEntityArgs;
  AbilityCasterMovementArgs abilityCasterMovementArgs;
  AbilityTargetMovementArgs abilityTargetMovementArgs;
  std::vector<Core::Effects::EffectArgs> effectArgs;
  std::shared_ptr<AbilityConfig> chainAbilityConfig;
  std::shared_ptr<System::Metadata::Metadata> viewMetadata;

  // A new ability of `type` with the override as its view metadata (the config's own when the
  // override is null). Another type is logged under "Ability" and built as a direct ability.
  // Built by the factory the running abilities install (AbilityFactory, set up with the ability
  // types), which this config cannot include; std::logic_error while none is installed.
  std::shared_ptr<IAbility> GetAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) const override;

  using Builder = std::shared_ptr<IAbility> (*)(const AbilityConfig& config,
                                                std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride);
  static void SetBuilder(Builder builder);

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
