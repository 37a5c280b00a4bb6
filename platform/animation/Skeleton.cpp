/*
 * Holds a skeleton's live pose and turns it into what drawing needs: a map for each bone and a
 * sprite for each slot. The constructor sizes the pose lists to match the data, so one index
 * serves both the set-up entry and the live one. WorldTransforms then combines local poses from
 * parents to children and moves constrained bones onto their paths, while AttachmentOf looks up
 * sprites through the skins.
 */
#include "platform/animation/Skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {

// Scales first, then rotates, then moves. With a rotation of 90 degrees and a scale of (2, 1), the
// point (1, 0) goes to (0, 2) before the position is added.
Affine2 Affine2::Of(Vector2 position, float rotationDegrees, Vector2 scale) {
  const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine * scale.x, -sine * scale.y, sine * scale.x, cosine * scale.y, position.x, position.y};
}

// The product applies the right-hand map first, then this one, so a parent's map times a child's
// local map carries child space outward.
Affine2 Affine2::operator*(const Affine2& local) const {
  return {a * local.a + b * local.c,   a * local.b + b * local.d,   c * local.a + d * local.c,
          c * local.b + d * local.d,   a * local.tx + b * local.ty + tx, c * local.tx + d * local.ty + ty};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("a skeleton needs its skeleton data");
  // Stays null when the data has no default skin; AttachmentOf skips a null skin.
  defaultSkin_ = data_->FindSkin(SkeletonData::DefaultSkinName);
  bones_.resize(data_->bones().size());
  slots_.resize(data_->slots().size());
  for (const PathConstraintData& constraint : data_->pathConstraints()) pathConstraints_.emplace_back(constraint);
  SetToSetupPose();
}

void Skeleton::SetSkin(std::string_view name) {
  const SkinData* skin = data_->FindSkin(name);
  if (!skin) throw std::invalid_argument("the skeleton '" + data_->name() + "' has no skin '" + std::string(name) + "'");
  // Points into the data, which the skeleton keeps alive through data_. An unknown name throws
  // before this, leaving the earlier skin in place.
  skin_ = skin;
  skinName_ = skin->name;
}

void Skeleton::SetBonesToSetupPose() {
  const auto& setup = data_->bones();
  for (size_t i = 0; i < setup.size(); ++i) bones_[i] = BonePose{setup[i].position, setup[i].rotation, setup[i].scale};
}

void Skeleton::SetSlotsToSetupPose() {
  const auto& setup = data_->slots();
  for (size_t i = 0; i < setup.size(); ++i) slots_[i] = SlotPose{setup[i].attachment, setup[i].color};
}

void Skeleton::SetConstraintsToSetupPose() {
  for (PathConstraint& constraint : pathConstraints_) constraint.SetPosition(constraint.data().position);
}

void Skeleton::PathConstraint::SetPosition(float position) {
  // std::clamp would pass such a value straight through, since its comparisons are all false.
  if (std::isnan(position)) return;
  position_ = std::clamp(position, 0.0f, 1.0f);
}

Skeleton::PathConstraint* Skeleton::FindPathConstraint(std::string_view name) {
  for (PathConstraint& constraint : pathConstraints_) {
    if (constraint.name() == name) return &constraint;
  }
  return nullptr;
}

namespace {

// The point at `position` (0..1) of the polyline's length; its first point for a path of no length.
Vector2 PointAlong(const std::vector<Vector2>& path, float position) {
  // For the path (0,0), (3,0), (3,4) at position 0.5, the total is 7 and 3.5 remains. The first
  // segment uses up 3, then t = 0.5 / 4 = 0.125 on the second gives (3, 0.5).
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  if (!(total > 0)) return path.front();
  float remaining = position * total;
  for (size_t i = 1; i < path.size(); ++i) {
    const float length = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // The length test skips segments between equal points, which would otherwise divide by zero.
    if (remaining <= length && length > 0) {
      const float t = remaining / length;
      return {path[i - 1].x + (path[i].x - path[i - 1].x) * t, path[i - 1].y + (path[i].y - path[i - 1].y) * t};
    }
    remaining -= length;
  }
  // Reached when rounding leaves a little distance over after the last segment.
  return path.back();
}

}  // namespace

const Sprite* Skeleton::AttachmentOf(size_t slot) const {
  const std::string& attachment = slots_[slot].attachment;
  // An empty attachment name means that the slot shows nothing, whatever the skins hold.
  if (attachment.empty()) return nullptr;
  const std::pair<int, std::string> key{static_cast<int>(slot), attachment};
  for (const SkinData* skin : {skin_, defaultSkin_}) {
    if (!skin) continue;
    auto found = skin->attachments.find(key);
    if (found != skin->attachments.end()) return found->second.get();
  }
  return nullptr;
}

std::vector<Affine2> Skeleton::WorldTransforms() const {
  const auto& setup = data_->bones();
  std::vector<Affine2> world(bones_.size());
  const Affine2 flip{scaleX, 0, 0, scaleY, 0, 0};
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BonePose& pose = bones_[i];
    const Affine2 local = Affine2::Of(pose.position, pose.rotation, pose.scale);
    // Bones without a parent start from the skeleton's scale, and their children inherit it
    // through the parent's map.
    world[i] = setup[i].parent < 0 ? flip * local : world[static_cast<size_t>(setup[i].parent)] * local;
    for (const PathConstraint& constraint : pathConstraints_) {
      const PathConstraintData& data = constraint.data();
      if (std::find(data.bones.begin(), data.bones.end(), static_cast<int>(i)) == data.bones.end()) continue;
      // The target comes before the bone, so its map is already built.
      const Affine2& space = data.target < 0 ? flip : world[static_cast<size_t>(data.target)];
      const Vector2 at = space.Apply(PointAlong(data.path, constraint.position()));
      // Only the bone's origin moves; its rotation and scale stay. When several constraints hold
      // one bone, the last in the list decides.
      world[i].tx = at.x;
      world[i].ty = at.y;
    }
  }
  return world;
}

}  // namespace Engine
