#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/animation/AnimationState.hpp"
#include "platform/animation/Skeleton.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace Engine {

class SkeletonData;

// An animated skeleton on its object: each frame it advances its animation state by the
// scaled frame time × its own time scale, poses the skeleton, and draws every slot's
// attachment (back to front) at its bone through the object's transform, tinted by the
// skeleton's and the slot's colour.
//
//   {"$type": "SkeletonAnimation", "skeletonData": "Skeletons/Ironhide", "initialSkin": "T0",
//    "animationName": "Idle", "loop": true, "timeScale": 1, "sortingLayer": "Units"}
class SkeletonAnimation final : public WorldRenderer {
 public:
  SkeletonAnimation() = default;
  ~SkeletonAnimation() override;

  // Builds the pose and the state afresh (a skeleton made in code); the initial skin and
  // animation are applied when set.
  void SetSkeletonData(std::shared_ptr<SkeletonData> data);
  const std::shared_ptr<SkeletonData>& skeletonData() const { return data_; }

  // Null until the component has its data.
  Skeleton* skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }
  AnimationState* state() { return state_ ? &*state_ : nullptr; }

  float timeScale = 1.0f;

  void Draw(const Camera& camera, DrawList& list) const override;
  void Deserialize(const FieldReader& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Build();

  std::shared_ptr<SkeletonData> data_;
  std::string initialSkin_;
  std::string animationName_;
  bool loop_ = true;
  std::optional<Skeleton> skeleton_;
  std::optional<AnimationState> state_;
};

}  // namespace Engine
