#pragma once

#include <memory>

#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::CombatActions {
class CombatAction;
}

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::Core::Units::AI {

// What the AI's tasks ask of the unit they drive.
class IAIActor {
 public:
  virtual ~IAIActor() = default;

  // The centre of the tile the unit belongs to.
  virtual Engine::Vector2 TileCenterPosition() const = 0;
  virtual bool CanExecuteCurrentAction() const = 0;
  virtual Engine::Task<bool> TryExecuteCurrentAction(Engine::Ref<BoardUnit> target) = 0;
  virtual void ResetCombatActionOrder() = 0;
  virtual std::shared_ptr<CombatActions::CombatAction> ChangeCurrentCombatActionToNext() = 0;
};

}  // namespace Vantorel::Core::Units::AI
