#pragma once

#include <string>

#include "platform/animation/Skeleton.hpp"
#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::Common {

// Drives a path constraint of an animated skeleton: before its first frame it finds the
// skeleton's first path constraint named constraintName, then every frame it sets that
// constraint's position to `position` (0..1, set in the scene or by an animation). Without the
// skeleton or such a constraint it does nothing.
//   {"$type": "PathPositionController", "animatedSkeleton": {"$id": 3}, "constraintName": "Aim_Path",
//    "position": 0.5}
class PathPositionController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SkeletonAnimation> animatedSkeleton;
  std::string constraintName;
  float position = 0.0f;

  // The constraint found before the first frame, or null (none found, or the skeleton is gone).
  Engine::Skeleton::PathConstraint* Aim_Path() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The constraint is kept by its place in the skeleton it was found in, never by a pointer a
  // rebuilt skeleton would leave dangling.
  int constraintIndex_ = -1;
  const Engine::Skeleton* foundIn_ = nullptr;
};

}  // namespace Vantorel::View::Common
