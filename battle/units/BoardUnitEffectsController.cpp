#include "battle/units/BoardUnitEffectsController.hpp"

#include "battle/effects/Effect.hpp"

namespace Vantorel::Core::Units {
namespace {

using Report = Engine::Event<Effects::Effect&> BoardUnitEffectsController::*;

// Raises the buff or debuff event once, on the first raise of `source`, then leaves it.
void SubscribeOnce(Engine::Event<>& source, Effects::Effect& effect, std::weak_ptr<BoardUnitEffectsController> owner,
                   Report buff, Report debuff) {
  auto subscription = std::make_shared<Engine::Subscription>();
  Effects::Effect* raisedBy = &effect;
  Engine::Event<>* event = &source;
  // The handler lives inside the effect's own event, so the effect outlives every call of it.
  *subscription = source.Add([owner = std::move(owner), raisedBy, event, subscription, buff, debuff]() {
    if (auto controller = owner.lock()) {
      (controller.get()->*(raisedBy->IsBuffEffect() ? buff : debuff)).Invoke(*raisedBy);
    }
    event->Remove(*subscription);
  });
}

}  // namespace

void BoardUnitEffectsController::HasBeenAffectedBy(Effects::Effect& effect) {
  std::weak_ptr<BoardUnitEffectsController> owner = weak_from_this();
  SubscribeOnce(effect.OnEffectStarted, effect, owner, &BoardUnitEffectsController::OnBuffStarted,
                &BoardUnitEffectsController::OnDebuffStarted);
  SubscribeOnce(effect.OnEffectFinished, effect, owner, &BoardUnitEffectsController::OnBuffFinished,
                &BoardUnitEffectsController::OnDebuffFinished);
}

}  // namespace Vantorel::Core::Units
