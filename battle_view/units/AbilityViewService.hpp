#pragma once

#include <memory>
#include <optional>

#include "battle_view/units/IAbilityViewService.hpp"
#include "presentation/views/assets/AssetTemplateProvider.hpp"

namespace Vantorel::View::Abilities {

// The ability visuals by view-metadata id, from the "AbilityViewMetadata" assets: the player's
// team gets VisualTemplateReference, every other team the enemies' template (or the player's
// when the metadata sets none).
class AbilityViewService final : public IAbilityViewService {
 public:
  static constexpr const char* AbilityViewMetadataLabel = "AbilityViewMetadata";

  // Fails when two assets share an Id.
  static Engine::Task<std::shared_ptr<AbilityViewService>> Create();

  Engine::Task<std::pair<bool, AbilityVisual*>> TryInstantiateAbilityVisualAsync(const System::Metadata::Metadata& viewMetadata,
                                                                                Core::Units::Teams::Teams team,
                                                                                Engine::Transform* parent) override;

 private:
  std::optional<Common::AssetTemplateProvider> abilityVisualTemplateProvider_;
  std::optional<Common::AssetTemplateProvider> enemyAbilityVisualTemplateProvider_;
};

}  // namespace Vantorel::View::Abilities
