#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonData.hpp"
#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"

namespace Engine {

class Sprite;

// A 2D affine map: x' = a·x + b·y + tx, y' = c·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 Of(Vector2 position, float rotationDegrees, Vector2 scale);
  Affine2 operator*(const Affine2& local) const;
  Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

// The live pose of one skeleton: each bone's local position, rotation and scale, each slot's
// attachment and colour, the skin, the whole skeleton's colour and its horizontal and vertical
// scale (−1 mirrors it). Animations write the pose; drawing reads it.
class Skeleton {
 public:
  struct BonePose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
  };
  struct SlotPose {
    std::string attachment;
    Color color = Color::White();
  };
  // A path constraint as it stands now: where along its path it holds its bones (0..1).
  class PathConstraint {
   public:
    explicit PathConstraint(const PathConstraintData& data) : data_(&data), position_(data.position) {}
    const PathConstraintData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    float position() const { return position_; }
    // Clamped to 0..1; a value that is not a number leaves it as it was.
    void SetPosition(float position);

   private:
    const PathConstraintData* data_;
    float position_;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  std::vector<BonePose>& bones() { return bones_; }
  const std::vector<BonePose>& bones() const { return bones_; }
  std::vector<SlotPose>& slots() { return slots_; }
  const std::vector<SlotPose>& slots() const { return slots_; }
  // In the order the data lists them.
  std::vector<PathConstraint>& pathConstraints() { return pathConstraints_; }
  PathConstraint* FindPathConstraint(std::string_view name);

  // Throws std::invalid_argument for a name the skeleton has no skin of.
  void SetSkin(std::string_view name);
  // Empty before any SetSkin: only the default skin's attachments show.
  const std::string& skinName() const { return skinName_; }

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void SetConstraintsToSetupPose();
  // Animations pose the bones afresh each frame; constraint positions are left to their owners.
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    SetConstraintsToSetupPose();
  }

  Color color = Color::White();
  float scaleX = 1;
  float scaleY = 1;

  // The sprite a slot shows now: the skin's attachment of that name, else the default skin's;
  // null for none.
  const Sprite* AttachmentOf(size_t slot) const;
  // Each bone's map from its own space to the skeleton's, with the skeleton's scale applied
  // last. Parents come before children, so one pass builds them all; a bone a path constraint
  // holds is moved onto its path before its children are placed.
  std::vector<Affine2> WorldTransforms() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  std::vector<PathConstraint> pathConstraints_;
  const SkinData* skin_ = nullptr;
  const SkinData* defaultSkin_ = nullptr;
  std::string skinName_;
};

}  // namespace Engine
