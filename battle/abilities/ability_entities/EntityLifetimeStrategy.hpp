#pragma once

namespace Vantorel {

// Decides when an ability entity ends; told of every fixed step once the warm-up is over.
class EntityLifetimeStrategy {
 public:
  virtual ~EntityLifetimeStrategy() = default;

  virtual void LifetimeUpdate(float fixedDeltaTime) = 0;
};

}  // namespace Vantorel
