#pragma once

#include <memory>

#include "platform/events/Event.hpp"

namespace Vantorel::Core::Effects {
class Effect;
}

namespace Vantorel::Core::Units {

// Follows the effects applied to one unit and tells the views when each starts and finishes,
// sorted into buffs and debuffs.
class BoardUnitEffectsController : public std::enable_shared_from_this<BoardUnitEffectsController> {
 public:
  Engine::Event<Effects::Effect&> OnBuffStarted;
  Engine::Event<Effects::Effect&> OnBuffFinished;
  Engine::Event<Effects::Effect&> OnDebuffStarted;
  Engine::Event<Effects::Effect&> OnDebuffFinished;

  // Subscribes a one-shot handler to the effect's started event and one to its finished event;
  // every call adds its own pair. The handlers outlive neither the effect nor, in effect, this
  // controller: once it is gone they only take themselves off.
  void HasBeenAffectedBy(Effects::Effect& effect);
};

}  // namespace Vantorel::Core::Units
