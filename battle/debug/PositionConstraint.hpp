#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::Core::VisualDebug {

// Keeps its object at the weighted mean position of its source transforms, after every
// frame's updates, while active. A source whose object is gone no longer counts; with no source
// left the object stays where it is.
class PositionConstraint final : public Engine::Behaviour {
 public:
  struct ConstraintSource {
    Engine::Ref<Engine::Transform> sourceTransform;
    float weight = 1.0f;
  };

  bool constraintActive = true;

  int sourceCount() const { return static_cast<int>(sources_.size()); }
  const ConstraintSource& GetSource(int index) const { return sources_.at(static_cast<size_t>(index)); }
  // Sets the source at the index, adding it when the index is the next free one
  // (std::out_of_range beyond that).
  void SetSource(int index, ConstraintSource source);

  // Moves the object to its sources now.
  void ApplyConstraint();

 protected:
  void LateUpdate() override;

 private:
  std::vector<ConstraintSource> sources_;
};

}  // namespace Vantorel::Core::VisualDebug
