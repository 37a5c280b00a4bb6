#pragma once

#include <memory>

#include "app_core/metadata/Metadata.hpp"

namespace Vantorel {

class Ability;
class AbilityConfig;

// Makes the running ability of a designer's ability config. The configs sit below the running
// abilities and cannot include them, so AbilityConfig::GetAbility reaches this factory through
// the slot Install fills; the ability types' registration (RegisterAbilityTypes) installs it.
class AbilityFactory {
 public:
  AbilityFactory() = delete;

  // A new ability of the config's `type`, with its effects and its chain, and the override as
  // its view metadata (the config's own when the override is null). Another type is logged
  // under "Ability" and built as a direct ability. A chain that comes back to an ability already
  // in it is cut there with an error.
  static std::shared_ptr<Ability> Build(const AbilityConfig& config,
                                        std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride);

  // Makes AbilityConfig::GetAbility build through Build. Safe to call more than once.
  static void Install();
};

}  // namespace Vantorel
