#pragma once

#include <memory>

#include "platform/animation/SkeletonData.hpp"
#include "platform/render/Sprite.hpp"

namespace Vantorel::Testing::Animation {

// A two-bone skeleton: "root" at the origin, "arm" one unit above it with a 1 × 1 sprite in
// the slot "arm"; skins "T0" and "T1" swap that sprite. Animations, all one second long:
// "Idle" (loop; the arm rises 1 unit by 0.5 s and comes back), "Swing" (the arm turns to 90°
// at 1 s, event "Hit" at 0.5 s) and "Hold" (stepped: the arm jumps 2 units at 0.5 s).
inline std::shared_ptr<Engine::SkeletonData> MakeTestSkeleton() {
  using namespace Engine;
  auto data = std::make_shared<SkeletonData>();
  data->AddBone(BoneData{"root", -1, {0, 0}, 0, {1, 1}});
  data->AddBone(BoneData{"arm", 0, {0, 1}, 0, {1, 1}});
  data->AddSlot(SlotData{"shadow", 0, "shadow", Color{0, 0, 0, 0.5f}});
  data->AddSlot(SlotData{"arm", 1, "arm", Color::White()});
  data->AddSkin(SkinData{"default", {{{0, "shadow"}, Sprite::Make("Art/Shadow.svg", {1, 0.5f})},
                                     {{1, "arm"}, Sprite::Make("Art/Arm.svg", {1, 1})}}});
  data->AddSkin(SkinData{"T0", {}});
  data->AddSkin(SkinData{"T1", {{{1, "arm"}, Sprite::Make("Art/ArmGold.svg", {1, 1})}}});
  data->AddAnimation(SkeletonAnimationData{
      "Idle", 1, {BoneTimeline{1, {BoneKey{0, {0, 0}}, BoneKey{0.5f, {0, 1}}, BoneKey{1, {0, 0}}}}}, {}});
  data->AddAnimation(SkeletonAnimationData{
      "Swing", 1, {BoneTimeline{1, {BoneKey{0, {0, 0}, 0}, BoneKey{1, {0, 0}, 90}}}}, {AnimationEventData{"Hit", 0.5f}}});
  BoneKey jump{0, {0, 0}};
  jump.stepped = true;
  data->AddAnimation(SkeletonAnimationData{"Hold", 1, {BoneTimeline{1, {jump, BoneKey{0.5f, {0, 2}}}}}, {}});
  return data;
}

}  // namespace Vantorel::Testing::Animation
