#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/WiredEvent.hpp"
#include "presentation/audio/SoundEnums.hpp"

namespace Vantorel::Core::CombatActions {
class CombatAction;
}
namespace Vantorel::Core::Effects {
class Effect;
}
namespace Vantorel::Core::Units {
class BoardUnit;
class BoardUnitEffectsController;
}  // namespace Vantorel::Core::Units
namespace Vantorel::View::FX {
class BoardUnitSFXManager;
}

namespace Vantorel::View::Units {

// Turns a board unit's plain events into the wired events of its emitter template, so that
// the template binds hit effects, numbers, icons and sounds to the unit without code, and
// plays the cast and execution sounds its abilities' view metadata name.
//
//   {"$type": "BoardUnitEventEmitter", "sfxManager": {"$id": 3},
//    "onDamaged": [{"target": 5, "component": "FXManager", "operation": "PlayDamageToastNumberFX", "passArgument": true}]}
class BoardUnitEventEmitter final : public Engine::Behaviour {
 public:
  using Action = std::shared_ptr<Core::CombatActions::CombatAction>;
  using EffectEvent = Engine::WiredEvent<Core::Effects::Effect*>;

  Engine::WiredEvent<> onBasicCastAction, onBasicAction, onSkillCastAction, onSkillAction, onEffectHit, onDeath, onReset,
      onMerge, onSummon;
  Engine::WiredEvent<float> onDamaged, onHealed;
  Engine::WiredEvent<> onManaFulfilled, onManaSpent, onSpecialMovementBegin, onSpecialMovementEnd;
  EffectEvent onBuffStarted, onBuffFinished, onDebuffStarted, onDebuffFinished;

  // Registers the handlers on the unit and its effects, then sets up the sound manager (a
  // template without one fails here, after the handlers are in place).
  void Setup(Core::Units::BoardUnit& boardUnit, Core::Units::BoardUnitEffectsController& effectsController);
  static void PlayAudio(BrannicGames::SFXSoundEnum sfxName, bool additively);

  void InvokeBasicCastActionEvent(const Action& action);
  void InvokeBasicExecutionActionEvent(const Action& action);
  void InvokeSkillCastActionEvent(const Action& action);
  void InvokeSkillExecutionActionEvent(const Action& action);
  void InvokeEffectHitEvent() { onEffectHit.Invoke(); }
  void InvokeDeathEvent() { onDeath.Invoke(); }
  void InvokeResetEvent() { onReset.Invoke(); }
  void InvokeSummonEvent() { onSummon.Invoke(); }
  void InvokeMergeEvent() { onMerge.Invoke(); }
  void InvokeDamagedEvent(float amount) { onDamaged.Invoke(amount); }
  void InvokeHealedEvent(float amount) { onHealed.Invoke(amount); }
  void InvokeManaFulfilledEvent() { onManaFulfilled.Invoke(); }
  void InvokeManaSpentEvent() { onManaSpent.Invoke(); }
  void InvokeSpecialMovementBeginEvent() { onSpecialMovementBegin.Invoke(); }
  void InvokeSpecialMovementEndEvent() { onSpecialMovementEnd.Invoke(); }
  void InvokeOnBuffStartedEvent(Core::Effects::Effect& effect) { onBuffStarted.Invoke(&effect); }
  void InvokeOnBuffFinishedEvent(Core::Effects::Effect& effect) { onBuffFinished.Invoke(&effect); }
  void InvokeOnDebuffStartedEvent(Core::Effects::Effect& effect) { onDebuffStarted.Invoke(&effect); }
  void InvokeOnDebuffFinishedEvent(Core::Effects::Effect& effect) { onDebuffFinished.Invoke(&effect); }

  FX::BoardUnitSFXManager* sfxManager() const { return sfxManager_.Get(); }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<FX::BoardUnitSFXManager> sfxManager_;
  std::vector<std::function<void()>> onDestroy_;
};

}  // namespace Vantorel::View::Units
