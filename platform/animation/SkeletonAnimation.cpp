/*
 * Ties skeleton data to a drawable component. Build creates the pose and the animation state as a
 * pair from the same data, Update advances the state and writes the pose, and Draw turns the pose
 * into one command for each slot that shows a sprite. Deserialize only stores the fields, so a
 * loaded component gets its skeleton in Awake.
 */
#include "platform/animation/SkeletonAnimation.hpp"

#include "platform/animation/SkeletonData.hpp"
#include "platform/content/AssetField.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Time.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteQuad.hpp"

namespace Engine {

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
  data_ = std::move(data);
  Build();
}

void SkeletonAnimation::Build() {
  // Entries still held elsewhere get their Interrupt before the state goes away.
  if (state_) state_->ClearTracks();
  state_.reset();
  skeleton_.reset();
  if (!data_) return;
  skeleton_.emplace(data_);
  state_.emplace(data_);
  if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
  if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop_);
  // Poses the skeleton at once, so it can be drawn correctly before the first Update.
  state_->Apply(*skeleton_);
}

void SkeletonAnimation::Awake() {
  // Skips a component that SetSkeletonData has already built, which would otherwise lose its
  // running animations.
  if (data_ && !skeleton_) Build();
}

void SkeletonAnimation::Update() {
  if (!state_) return;
  state_->Update(Time::deltaTime() * timeScale);
  // The state may have been rebuilt by a handler; apply whatever stands now.
  if (state_ && skeleton_) state_->Apply(*skeleton_);
}

void SkeletonAnimation::Draw(const Camera& camera, DrawList& list) const {
  if (!skeleton_) return;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  const std::vector<Affine2> world = skeleton_->WorldTransforms();
  const auto& slots = skeleton_->data().slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Sprite* sprite = skeleton_->AttachmentOf(i);
    if (!sprite) continue;
    const Affine2& bone = world[static_cast<size_t>(slots[i].bone)];
    // The sprite's quad in its bone's space, carried into the object's plane.
    DrawCommand command = SpriteQuad(PlaneOnScreen{{0, 0}, {1, 0}, {0, 1}}, *sprite, Vector2::zero(), false, false);
    for (Vector2& corner : command.corners) {
      const Vector2 local = bone.Apply(corner);
      corner = plane.At(local.x, local.y);
    }
    // The two colours multiply, so a white slot takes the skeleton's colour unchanged.
    command.color = skeleton_->color * skeleton_->slots()[i].color;
    command.source = this;
    list.Add(std::move(command));
  }
}

void SkeletonAnimation::Deserialize(const FieldReader& fields) {
  ReadAssetField(fields, "skeletonData", data_);
  fields.Read("initialSkin", initialSkin_);
  fields.Read("animationName", animationName_);
  fields.Read("loop", loop_);
  fields.Read("timeScale", timeScale);
  ReadSortingFields(fields);
}

}  // namespace Engine
