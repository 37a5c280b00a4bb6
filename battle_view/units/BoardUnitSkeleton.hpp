#pragma once

#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::Units {

// The root of a unit's skeleton template: it names the template's animated skeleton.
//
//   {"$type": "BoardUnitSkeleton", "skeletonAnimation": {"$id": 2}}
class BoardUnitSkeleton final : public Engine::Behaviour {
 public:
  Engine::SkeletonAnimation* AnimatedSkeleton() const { return skeletonAnimation_.Get(); }
  void SetAnimatedSkeleton(Engine::SkeletonAnimation* skeleton) { skeletonAnimation_ = Engine::Ref<Engine::SkeletonAnimation>(skeleton); }

  void Deserialize(const Engine::FieldReader& fields) override { fields.Read("skeletonAnimation", skeletonAnimation_); }

 private:
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation_;
};

}  // namespace Vantorel::View::Units
