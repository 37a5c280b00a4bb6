/*
 * Ties a visual to the life of an ability entity. Awake finds the entity, AwaitEntity waits for
 * its set-up, subscribes to its end and calls Setup, and MakeVisual creates the visual under this
 * view. When the entity finishes, a view with an overtime detaches itself, waits and destroys its
 * own object.
 */
#include "battle_view/units/AbilityEntityView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle_view/units/AbilityViewMetadata.hpp"
#include "battle_view/units/AbilityVisual.hpp"
#include "battle_view/units/IAbilityViewService.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::Abilities {

void AbilityView::Awake() {
  auto* entity = GetComponentInParent<AbilityEntity>(true);
  if (!entity) return;
  abilityEntity_ = Engine::Ref<AbilityEntity>(entity);
  AwaitEntity(Engine::Ref<AbilityView>(this), entity->SetupCompletionTask()).Forget();
}

Engine::Task<void> AbilityView::AwaitEntity(Engine::OwnerRef<AbilityView> self, Engine::Task<void> setUp) {
  co_await setUp;
  AbilityView* view = self.Get();
  AbilityEntity* entity = view->abilityEntity_.Get();
  // The entity can be gone by the time the wait for its set-up is over.
  if (!entity) co_return;
  // Subscribing comes before Setup, so an end that falls while the visual is still being made is
  // heard.
  entity->OnFinish.Add(view, &AbilityView::HandleOnAbilityFinish);
  view->Setup();
}

void AbilityEntityView::Setup() { MakeVisual(Engine::Ref<AbilityEntityView>(this)).Forget(); }

Engine::Task<void> AbilityEntityView::MakeVisual(Engine::OwnerRef<AbilityEntityView> self) {
  AbilityEntity* entity = self.Get()->abilityEntity();
  auto service = ServiceLocator::GameServices::GetService<IAbilityViewService>();
  if (!service || !entity->ViewMetadata()) co_return;
  auto making = service->TryInstantiateAbilityVisualAsync(*entity->ViewMetadata(), entity->team(), &self.Get()->transform());
  std::pair<bool, AbilityVisual*> made{false, nullptr};
  try {
    made = co_await making;
  } catch (...) {
    // Without a template the entity simply has no visual; the provider has said why.
    co_return;
  }
  // Read again after the wait, because the pointer taken at the start may belong to an entity
  // destroyed meanwhile.
  entity = self->abilityEntity();
  if (made.first && entity) made.second->Setup(*entity);
}

void AbilityEntityView::HandleOnAbilityFinish() {
  AbilityEntity* entity = abilityEntity();
  auto metadata = entity ? std::dynamic_pointer_cast<AbilityViewMetadata>(entity->ViewMetadata()) : nullptr;
  // Without an overtime the view stays attached and shares the fate of the entity's object.
  if (!metadata || metadata->visualOvertimeInSeconds == 0.0f) return;
  transform().SetParent(nullptr, true);
  // 0.25 seconds becomes 250; fractions of a millisecond are cut off.
  const int milliseconds = static_cast<int>(metadata->visualOvertimeInSeconds * 1000.0f);
  Engine::Ref<AbilityEntityView> self(this);
  StartRoutine([self, milliseconds](Engine::CancellationToken token) { return Outlive(self, milliseconds, std::move(token)); });
}

Engine::Task<void> AbilityEntityView::Outlive(Engine::OwnerRef<AbilityEntityView> self, int milliseconds, Engine::CancellationToken token) {
  auto wait = Engine::Async::Delay(milliseconds, token);
  co_await wait;
  // The visual was made under this view's transform, so it goes with the object.
  Engine::Object::Destroy(&self->gameObject());
}

}  // namespace Vantorel::View::Abilities
