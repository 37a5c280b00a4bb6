#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"

namespace Engine {

class FieldReader;
class Sprite;

// The authored set-up of one bone: where it sits in its parent's space. Rotation in degrees.
struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
};

// A draw slot on a bone: which attachment it shows in the set-up pose, in which colour.
// Slots draw in their listed order, the first one at the back.
struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // empty: the slot shows nothing until a key or skin says otherwise
  Color color = Color::White();
};

// Attachments by (slot index, attachment name). A skin other than "default" replaces the
// default skin's attachment of the same slot and name; what it lacks comes from "default".
struct SkinData {
  std::string name;
  std::map<std::pair<int, std::string>, std::shared_ptr<Sprite>> attachments;
};

// One key of a bone timeline: an offset to the set-up pose at a time. Between two keys the pose
// goes linearly, unless the earlier key is stepped (it holds until the next one).
struct BoneKey {
  float time = 0;
  Vector2 position;      // added to the set-up position
  float rotation = 0;    // added to the set-up rotation, degrees
  Vector2 scale{1, 1};   // multiplies the set-up scale
  bool stepped = false;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> keys;  // ordered by time
};

// Keeps bones on a path: each of `bones` is moved (its position only; its own turn stays) to
// the point at `position` along the path, 0 its first point, 1 its last, measured by length.
// The path's points are in the space of the bone `target` (-1: the skeleton's own space), which
// must come before every bone the constraint moves. `position` here is the set-up one; the live
// one is the skeleton's (see Skeleton::FindPathConstraint).
struct PathConstraintData {
  std::string name;
  std::vector<int> bones;
  int target = -1;
  std::vector<Vector2> path;  // at least two points
  float position = 0;
};

struct AnimationEventData {
  std::string name;
  float time = 0;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;  // authored length in seconds
  std::vector<BoneTimeline> bones;
  std::vector<AnimationEventData> events;  // ordered by time
};

// A skeleton as authored: bones, slots with sprite attachments, skins that swap attachments
// ("T0"..."T3" for the merge tiers) and keyframed animations with named events.
//
//   {"$type": "SkeletonData",
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.5]}],
//    "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
//    "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "sprite": "Sprites/Units/Knight"}]}],
//    "animations": [{"name": "Idle", "duration": 1,
//                    "bones": [{"bone": "body", "keys": [{"time": 0}, {"time": 0.5, "position": [0, 0.1]}, {"time": 1}]}],
//                    "events": [{"name": "Hit", "time": 0.5}]}],
//    "pathConstraints": [{"name": "Aim_Path", "bones": ["body"], "target": "root",
//                         "path": [[0, 0], [1, 0.5], [2, 0]], "position": 0}]}
//
// Names must be unique per kind, parents listed before their children, keys and events inside
// the animation's duration; a file that breaks this fails to load with the reason. So does one
// larger than the bounds below: skeletons load on the main thread, and the game's own have a
// handful of bones and a few dozen keys, so a file of thousands is a mistake or an attack, not
// a unit. Loading takes time in proportion to the file (names are looked up by hash).
class SkeletonData final : public Asset {
 public:
  static constexpr std::string_view DefaultSkinName = "default";
  static constexpr size_t MostBones = 256;
  static constexpr size_t MostSlots = 256;
  static constexpr size_t MostSkins = 64;
  static constexpr size_t MostAnimations = 128;
  // Over all animations' bone timelines, and events counted with them.
  static constexpr size_t MostKeys = 20000;
  static constexpr size_t MostPathConstraints = 64;
  // Per path constraint.
  static constexpr size_t MostPathPoints = 4096;

  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
  const std::vector<PathConstraintData>& pathConstraints() const { return pathConstraints_; }

  const SkinData* FindSkin(std::string_view name) const;
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  void Deserialize(const FieldReader& fields) override;

  // For skeletons built in code (tests, tools); each checks what loading checks.
  void AddBone(BoneData bone);
  void AddSlot(SlotData slot);
  void AddSkin(SkinData skin);
  void AddAnimation(SkeletonAnimationData animation);
  void AddPathConstraint(PathConstraintData constraint);

 private:
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<SkeletonAnimationData> animations_;
  std::vector<PathConstraintData> pathConstraints_;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
  NameIndex boneIndex_;
  NameIndex slotIndex_;
  NameIndex skinIndex_;
  NameIndex animationIndex_;
  size_t keyCount_ = 0;
};

}  // namespace Engine
