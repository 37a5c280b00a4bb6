#pragma once

#include <memory>

#include "battle_view/units/EffectFeedbackController.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vantorel::View::FX {

class CombatToastController;

// Makes the short-lived visuals around a unit: one-shot effects (summon, merge, attack, skill,
// hit, heal, mana full, death, footprints), damage and heal numbers, and an effect's visual
// object while it runs. Its operations are called by the wiring of the unit's emitter
// template, never by code. Every template and point is optional; an unset one-shot does
// nothing, and one-shots end or destroy themselves.
//
//   {"$type": "FXManager", "hitFX": "fx/Hit", "damageNumber": "fx/DamageToast", "healNumber": "fx/HealToast",
//    "fxSpawnPoint": {"$id": 4}, "textSpawnPoint": {"$id": 5}}
class FXManager final : public Engine::Behaviour {
 public:
  using FeedbackObject = Engine::Ref<Engine::GameObject>;

  std::shared_ptr<Engine::ObjectTemplate> basicActionFX, skillActionFX, specialMovement, manaFullFX, hitFX, healFX,
      summonFX, mergeFX, deathFX, footprintsFX, damageNumber, healNumber;

  void PlaySummonFX() { TryInstantiateFX(summonFX.get(), FxSpawnPoint()); }
  void PlayBasicActionFX() { TryInstantiateFX(basicActionFX.get(), FxSpawnPoint()); }
  void PlaySkillActionFX() { TryInstantiateFX(skillActionFX.get(), FxSpawnPoint()); }
  void PlaySpecialSkillFX() { TryInstantiateFX(specialMovement.get(), FxSpawnPoint()); }
  void PlayHitFX() { TryInstantiateFX(hitFX.get(), FxSpawnPoint()); }
  void PlayHealFX() { TryInstantiateFX(healFX.get(), FxSpawnPoint()); }
  void PlayDeathFX() { TryInstantiateFX(deathFX.get(), FxSpawnPoint()); }
  void PlayMergeFX() { TryInstantiateFX(mergeFX.get(), FxSpawnPoint()); }
  void PlayManaFullFX() { TryInstantiateFX(manaFullFX.get(), FxSpawnPoint()); }
  void PlayFootprintsFX() { TryInstantiateFX(footprintsFX.get(), FxSpawnPoint()); }
  void PlayDamageToastNumberFX(float number);
  void PlayHealToastNumberFX(float number);
  void DestroyAllCombatToasts();
  void PlayEffectFeedback(Core::Effects::Effect* effect);
  void StopEffectFeedback(Core::Effects::Effect* effect);
  void ResetEffectControllerOnDeath();

  CombatToastController* damagedToastController() const { return damagedToastController_.Get(); }
  Engine::Transform* textSpawnPoint() const { return textSpawnPoint_.Get(); }
  const Effects::EffectFeedbackController<FeedbackObject>& effectFeedbackController() const { return *effectFeedbackController_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  Engine::Transform* FxSpawnPoint() const { return fxSpawnPoint_.Get(); }
  static void TryInstantiateFX(const Engine::ObjectTemplate* objectTemplate, Engine::Transform* parent);
  CombatToastController* InstantiateNewCombatToast(const Engine::ObjectTemplate* objectTemplate, Engine::Transform* parent);
  static Engine::Task<FeedbackObject> TryInstantiateUiIconFeedback(Engine::OwnerRef<FXManager> self, Core::Effects::Effect* effect);
  static void DisposeFeedback(const FeedbackObject& feedback);
  void EnsureController();

  Engine::Ref<Engine::Transform> fxSpawnPoint_;
  Engine::Ref<Engine::Transform> textSpawnPoint_;
  Engine::Ref<CombatToastController> damagedToastController_;
  std::unique_ptr<Effects::EffectFeedbackController<FeedbackObject>> effectFeedbackController_;
};

}  // namespace Vantorel::View::FX
