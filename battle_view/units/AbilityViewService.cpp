/*
 * Loads the ability visual templates up front and makes visuals from them on request. Create
 * builds two dictionaries from the labelled metadata, one for the player and one for the enemies,
 * and gives each to its provider. TryInstantiateAbilityVisualAsync then picks the provider by team
 * and asks it for the template under the metadata's Id.
 */
#include "battle_view/units/AbilityViewService.hpp"

#include "battle_view/units/AbilityViewMetadata.hpp"
#include "battle_view/units/AbilityVisual.hpp"
#include "presentation/views/assets/AssetViewUtils.hpp"

namespace Vantorel::View::Abilities {
namespace {

using Common::AssetViewUtils;
using Templates = Common::AssetReferenceDictionary<Engine::ObjectTemplate>;
using Reference = Engine::AssetReference<Engine::ObjectTemplate>;

Engine::Task<Templates> TemplatesBy(std::function<Reference(const AbilityViewMetadata&)> pick) {
  return AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<AbilityViewMetadata, Engine::ObjectTemplate>(
      AbilityViewService::AbilityViewMetadataLabel, std::move(pick));
}

}  // namespace

// The providers stay empty until both loads are done, so a service must come from here before it
// can be asked for a visual.
Engine::Task<std::shared_ptr<AbilityViewService>> AbilityViewService::Create() {
  auto service = std::make_shared<AbilityViewService>();
  auto players = TemplatesBy([](const AbilityViewMetadata& metadata) { return metadata.VisualTemplateReference; });
  Templates playerTemplates = co_await players;
  auto enemies = TemplatesBy([](const AbilityViewMetadata& metadata) {
    // The fallback is settled at load time: the enemy dictionary is built with the player's visual
    // for such an ability, so a request needs to ask only one provider.
    return metadata.EnemiesVisualTemplateReference.RuntimeKeyIsValid() ? metadata.EnemiesVisualTemplateReference
                                                                       : metadata.VisualTemplateReference;
  });
  Templates enemyTemplates = co_await enemies;
  service->abilityVisualTemplateProvider_.emplace(std::make_shared<const Templates>(std::move(playerTemplates)));
  service->enemyAbilityVisualTemplateProvider_.emplace(std::make_shared<const Templates>(std::move(enemyTemplates)));
  co_return service;
}

Engine::Task<std::pair<bool, AbilityVisual*>> AbilityViewService::TryInstantiateAbilityVisualAsync(
    const System::Metadata::Metadata& viewMetadata, Core::Units::Teams::Teams team, Engine::Transform* parent) {
  // A team other than Player gets the enemy visuals.
  auto& provider =
      team == Core::Units::Teams::Teams::Player ? *abilityVisualTemplateProvider_ : *enemyAbilityVisualTemplateProvider_;
  return provider.TryInstantiateTemplate<AbilityVisual>(viewMetadata.Id(), parent, true);
}

}  // namespace Vantorel::View::Abilities
