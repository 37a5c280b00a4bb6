#pragma once

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel::Core::Effects {

class Effect;

// Something effects can be applied to (board units); told of each application.
class IEffectTarget {
 public:
  virtual ~IEffectTarget() = default;

  // Told right before an effect acts on it. `effect` is the object of this one application: it
  // raises OnEffectStarted and OnEffectFinished once each (an instant effect neither) and lives
  // at least until it has finished. `actor` may be null when the one who applied it is gone.
  virtual void HasBeenAffectedBy(Entities::Entity* actor, Effect& effect) = 0;

  // A stationary status effect holds its target in place for as long as it runs: it pauses the
  // target's AI when it begins (activeFeedback false: the target is stunned, it did not move
  // itself) and lets it go on when it ends.
  virtual void PauseAI(bool activeFeedback) = 0;
  virtual void UnpauseAI() = 0;
};

}  // namespace Vantorel::Core::Effects
