/*
 * Holds a list of weighted sources and, in each LateUpdate while active, moves the object to their
 * weighted mean.
 */
#include "battle/debug/PositionConstraint.hpp"

#include <stdexcept>

namespace Vantorel::Core::VisualDebug {

void PositionConstraint::SetSource(int index, ConstraintSource source) {
  // Indexes stay without gaps: on an empty list only 0 is accepted.
  if (index < 0 || index > sourceCount()) throw std::out_of_range("PositionConstraint::SetSource: no such source index");
  if (index == sourceCount()) {
    sources_.push_back(std::move(source));
  } else {
    sources_[static_cast<size_t>(index)] = std::move(source);
  }
}

void PositionConstraint::ApplyConstraint() {
  Engine::Vector3 sum;
  float weights = 0.0f;
  for (const ConstraintSource& source : sources_) {
    Engine::Transform* followed = source.sourceTransform.Get();
    if (!followed || source.weight <= 0.0f) continue;
    sum += followed->position() * source.weight;
    weights += source.weight;
  }
  // Dividing by the weights actually counted keeps skipped sources from pulling the mean: x 0 at
  // weight 1 and x 4 at weight 3 give 12 / 4 = 3. A zero total would divide by zero.
  if (weights > 0.0f) transform().SetPosition(sum / weights);
}

void PositionConstraint::LateUpdate() {
  if (constraintActive) ApplyConstraint();
}

}  // namespace Vantorel::Core::VisualDebug
