#pragma once

#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Units::AI {

// Anything that can be aimed at or moved to.
class ITarget {
 public:
  virtual ~ITarget() = default;

  virtual bool IsValidTarget() const = 0;
  // The point used for distances and facing.
  virtual Engine::Vector2 GetLogicPosition() const = 0;
  // The radius used for reach and spacing.
  virtual float GetNavigationColliderRadius() const = 0;
};

}  // namespace Vantorel::Core::Units::AI
