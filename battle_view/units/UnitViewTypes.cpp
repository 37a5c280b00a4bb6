/*
 * Fills a type registry with the view classes of battle units, abilities, effects and FX, tying
 * each class to a text name. Some registrations go on to chain operations, each pairing a text
 * name with a member function, so that a template can refer to both the type and the method by
 * string. The function runs once through a fixed list and holds no state; everything it produces
 * lives in the registry it was given.
 */
#include "battle_view/units/UnitViewTypes.hpp"

#include "battle_view/units/AbilityEntityView.hpp"
#include "battle_view/units/AbilityViewMetadata.hpp"
#include "battle_view/units/AbilityVisual.hpp"
#include "battle_view/units/DebugAbilityRange.hpp"
#include "battle_view/units/BoardUnitEffectUiIconView.hpp"
#include "battle_view/units/BoardUnitEventEmitter.hpp"
#include "battle_view/units/BoardUnitSFXManager.hpp"
#include "battle_view/units/BoardUnitSkeleton.hpp"
#include "battle_view/units/BoardUnitTierIconViewElement.hpp"
#include "battle_view/units/BoardUnitView.hpp"
#include "battle_view/units/BoardUnitViewMetadata.hpp"
#include "battle_view/units/CombatToastController.hpp"
#include "battle_view/units/EffectViewMetadata.hpp"
#include "battle_view/units/FXLifetime.hpp"
#include "battle_view/units/FXManager.hpp"

namespace Vantorel::View::Units {

// Nothing here registers itself at static initialisation, so these names are missing from a
// registry until this has been called with it.
void RegisterUnitViewTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, BoardUnitViewMetadata);
  ENGINE_REGISTER_TYPE(registry, BoardUnitSkeleton);
  ENGINE_REGISTER_TYPE(registry, BoardUnitView);
  ENGINE_REGISTER_TYPE(registry, BoardUnitTierIconViewElement);
  ENGINE_REGISTER_TYPE(registry, BoardUnitEventEmitter);
  // From here on the classes sit in nested namespaces, but the strings leave the namespace out:
  // Abilities::AbilityViewMetadata becomes plain "AbilityViewMetadata". Two classes of the same
  // name in different namespaces would therefore ask for the same string.
  registry.Register<Abilities::AbilityViewMetadata>("AbilityViewMetadata");
  registry.Register<Abilities::AbilityEntityView>("AbilityEntityView");
  registry.Register<Abilities::AbilityVisual>("AbilityVisual");
  // No include above is named after this class or the next; both arrive through another header, so
  // an include that looks unneeded may be what declares them.
  registry.Register<Abilities::AbilityEventEmitter>("AbilityEventEmitter");
  registry.Register<Abilities::AbilitySFXManger>("AbilitySFXManger");
  registry.Register<Abilities::DebugAbilityRange>("DebugAbilityRange");
  registry.Register<FX::BoardUnitSFXManager>("BoardUnitSFXManager")
      .Operation("PlayDeathSFX", &FX::BoardUnitSFXManager::PlayDeathSFX)
      .Operation("PlaySummonSFX", &FX::BoardUnitSFXManager::PlaySummonSFX)
      .Operation("PlayMergeSFX", &FX::BoardUnitSFXManager::PlayMergeSFX);
  registry.Register<Effects::EffectViewMetadata>("EffectViewMetadata");
  using Elements::BoardUnitEffectUiIconView;
  // "ResetEffectControllerOnDeath" is also an operation of FXManager below; each entry is bound to
  // its own class's method.
  registry.Register<BoardUnitEffectUiIconView>("BoardUnitEffectUiIconView")
      .Operation("EffectStart", &BoardUnitEffectUiIconView::EffectStart)
      .Operation("EffectStop", &BoardUnitEffectUiIconView::EffectStop)
      .Operation("ResetEffectControllerOnDeath", &BoardUnitEffectUiIconView::ResetEffectControllerOnDeath);
  registry.Register<FX::CombatToastController>("CombatToastController");
  registry.Register<FX::FXLifetime>("FXLifetime");
  using FX::FXManager;
  // The compiler checks the member pointers but not the strings. After renaming PlayHitFX in C++,
  // only the pointer has to follow; changing "PlayHitFX" as well would break templates that use
  // that name.
  registry.Register<FXManager>("FXManager")
      .Operation("PlaySummonFX", &FXManager::PlaySummonFX)
      .Operation("PlayBasicActionFX", &FXManager::PlayBasicActionFX)
      .Operation("PlaySkillActionFX", &FXManager::PlaySkillActionFX)
      .Operation("PlaySpecialSkillFX", &FXManager::PlaySpecialSkillFX)
      .Operation("PlayHitFX", &FXManager::PlayHitFX)
      .Operation("PlayHealFX", &FXManager::PlayHealFX)
      .Operation("PlayDeathFX", &FXManager::PlayDeathFX)
      .Operation("PlayMergeFX", &FXManager::PlayMergeFX)
      .Operation("PlayManaFullFX", &FXManager::PlayManaFullFX)
      .Operation("PlayFootprintsFX", &FXManager::PlayFootprintsFX)
      .Operation("PlayDamageToastNumberFX", &FXManager::PlayDamageToastNumberFX)
      .Operation("PlayHealToastNumberFX", &FXManager::PlayHealToastNumberFX)
      .Operation("DestroyAllCombatToasts", &FXManager::DestroyAllCombatToasts)
      .Operation("PlayEffectFeedback", &FXManager::PlayEffectFeedback)
      .Operation("StopEffectFeedback", &FXManager::StopEffectFeedback)
      .Operation("ResetEffectControllerOnDeath", &FXManager::ResetEffectControllerOnDeath);
}

}  // namespace Vantorel::View::Units
