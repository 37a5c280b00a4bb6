/*
 * Spawns a unit's visuals from templates: one-shots and toasts are instantiated directly, while
 * effect feedback goes through a per-label controller created on first need. That controller calls
 * back into this class to make an object, which waits for the effect's view metadata to load, and
 * to destroy it again. Damage numbers share one running toast while it accepts them; each heal
 * number gets its own.
 */
#include "battle_view/units/FXManager.hpp"

#include <stdexcept>

#include "battle_view/units/CombatToastController.hpp"
#include "battle_view/units/EffectViewMetadata.hpp"
#include "platform/content/AssetField.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::FX {

void FXManager::Awake() { EnsureController(); }

// Called from Awake and before each feedback operation, so those also work ahead of Awake. A
// second call must keep the existing controller, since replacing it would lose its counts.
void FXManager::EnsureController() {
  if (effectFeedbackController_) return;
  // The maker holds a Ref, not a bare this, because an add still waiting shares the controller's
  // state and can outlast the manager.
  Engine::Ref<FXManager> self(this);
  effectFeedbackController_ = std::make_unique<Effects::EffectFeedbackController<FeedbackObject>>(
      [self](Core::Effects::Effect* effect) { return TryInstantiateUiIconFeedback(self, effect); }, &FXManager::DisposeFeedback);
}

void FXManager::TryInstantiateFX(const Engine::ObjectTemplate* objectTemplate, Engine::Transform* parent) {
  if (objectTemplate) objectTemplate->Instantiate(parent);
}

CombatToastController* FXManager::InstantiateNewCombatToast(const Engine::ObjectTemplate* objectTemplate,
                                                            Engine::Transform* parent) {
  // Unlike a one-shot, a toast without a template throws.
  if (!objectTemplate) throw std::logic_error("The FX manager '" + name() + "' has no toast template set");
  Engine::GameObject* made = objectTemplate->Instantiate(parent);
  auto* toast = made->GetComponent<CombatToastController>();
  if (!toast) throw std::logic_error("The toast template '" + made->name() + "' has no CombatToastController on its root");
  return toast;
}

void FXManager::PlayDamageToastNumberFX(float number) {
  // A missing toast, or one that refuses the number, leads to a new toast, which becomes the
  // current one and gets the number.
  if (auto* current = damagedToastController_.Get(); current && current->TryAdd(number)) return;
  auto* toast = InstantiateNewCombatToast(damageNumber.get(), textSpawnPoint_.Get());
  damagedToastController_ = Engine::Ref<CombatToastController>(toast);
  toast->TryAdd(number);
}

void FXManager::PlayHealToastNumberFX(float number) {
  InstantiateNewCombatToast(healNumber.get(), textSpawnPoint_.Get())->TryAdd(number);
}

// Destroys whatever hangs under the text point, toast or not; the index walk counts on Destroy
// leaving the child list unchanged meanwhile.
void FXManager::DestroyAllCombatToasts() {
  auto* point = textSpawnPoint_.Get();
  if (!point) return;
  for (int i = 0; i < point->childCount(); ++i) Engine::Object::Destroy(&point->GetChild(i)->gameObject());
}

void FXManager::PlayEffectFeedback(Core::Effects::Effect* effect) {
  EnsureController();
  effectFeedbackController_->AddEffectFeedback(effect).Forget();
}

// With two applications of a label counted, the first stop leaves a count of 1 and the object; the
// second reaches 0 and destroys it.
void FXManager::StopEffectFeedback(Core::Effects::Effect* effect) {
  EnsureController();
  effectFeedbackController_->RemoveEffectFeedback(effect);
}

// Drops every label's entry at once, whatever its count.
void FXManager::ResetEffectControllerOnDeath() {
  EnsureController();
  effectFeedbackController_->ResetController();
}

Engine::Task<FXManager::FeedbackObject> FXManager::TryInstantiateUiIconFeedback(Engine::OwnerRef<FXManager> self,
                                                                                Core::Effects::Effect* effect) {
  const std::string className = Effects::EffectViewMetadata::ViewClassNameOf(effect);
  if (className.empty()) co_return FeedbackObject{};
  // Read before the wait: a short status may be over, and freed, by the time its view has loaded.
  const std::string label = effect->Label();
  auto loading = Effects::EffectViewMetadata::LoadMetadataAsync(className, *effect);
  std::shared_ptr<Effects::EffectViewMetadata> metadata = co_await loading;
  FXManager* manager = self.Get();
  // An empty handle makes the controller store no entry, so the next application of the label asks
  // again.
  if (!metadata->FeedbackTemplate) co_return FeedbackObject{};
  Engine::GameObject* made = metadata->FeedbackTemplate->Instantiate(&manager->transform());
  made->SetName(made->name() + label);
  co_return FeedbackObject(made);
}

void FXManager::DisposeFeedback(const FeedbackObject& feedback) {
  if (auto* object = feedback.Get()) Engine::Object::Destroy(object);
}

void FXManager::Deserialize(const Engine::FieldReader& fields) {
  // Pairs each template member with its content key; a new template needs an entry here to be
  // loaded.
  for (auto [field, name] : {std::pair{&basicActionFX, "basicActionFX"}, {&skillActionFX, "skillActionFX"},
                             {&specialMovement, "specialMovement"}, {&manaFullFX, "manaFullFX"}, {&hitFX, "hitFX"},
                             {&healFX, "healFX"}, {&summonFX, "summonFX"}, {&mergeFX, "mergeFX"}, {&deathFX, "deathFX"},
                             {&footprintsFX, "footprintsFX"}, {&damageNumber, "damageNumber"}, {&healNumber, "healNumber"}}) {
    Engine::ReadAssetField(fields, name, *field);
  }
  fields.Read("fxSpawnPoint", fxSpawnPoint_);
  fields.Read("textSpawnPoint", textSpawnPoint_);
}

}  // namespace Vantorel::View::FX
