/*
 * Looks up a path constraint by name once, in Start, and then pushes the position into it on each
 * Update. Start leaves an index and the skeleton it belongs to; Aim_Path turns that pair back into
 * a pointer on each call, or null when it no longer fits.
 */
#include "presentation/views/helpers/PathPositionController.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Common {

Engine::Skeleton::PathConstraint* PathPositionController::Aim_Path() const {
  Engine::SkeletonAnimation* animation = animatedSkeleton.Get();
  Engine::Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
  // An index found in one skeleton means nothing in another, so a different skeleton address gives
  // null.
  if (!skeleton || skeleton != foundIn_ || constraintIndex_ < 0) return nullptr;
  auto& constraints = skeleton->pathConstraints();
  if (static_cast<size_t>(constraintIndex_) >= constraints.size()) return nullptr;
  return &constraints[static_cast<size_t>(constraintIndex_)];
}

void PathPositionController::Start() {
  constraintIndex_ = -1;
  foundIn_ = nullptr;
  Engine::SkeletonAnimation* animation = animatedSkeleton.Get();
  Engine::Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
  if (!skeleton) return;
  const auto& constraints = skeleton->pathConstraints();
  for (size_t i = 0; i < constraints.size(); ++i) {
    // The first match wins; without one, the values reset above keep Aim_Path at null.
    if (constraints[i].name() == constraintName) {
      constraintIndex_ = static_cast<int>(i);
      foundIn_ = skeleton;
      return;
    }
  }
}

void PathPositionController::Update() {
  if (Engine::Skeleton::PathConstraint* constraint = Aim_Path()) constraint->SetPosition(position);
}

void PathPositionController::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("animatedSkeleton", animatedSkeleton);
  fields.Read("constraintName", constraintName);
  fields.Read("position", position);
}

}  // namespace Vantorel::View::Common
