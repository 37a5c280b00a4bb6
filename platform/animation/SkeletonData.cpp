/*
 * Builds the fixed description of a skeleton and refuses data that the playing code could not
 * index or sample. Deserialize reads the written fields into plain structs, turns names into
 * indexes, and hands each item to an Add method, which checks it before storing it. Bones must be
 * added before the slots, animations and constraints that refer to them, and slots before skins.
 * Lookups by name return an index or a pointer, with -1 or null for an unknown name.
 */
#include "platform/animation/SkeletonData.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/content/AssetField.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/render/Sprite.hpp"

namespace Engine {
namespace {

// The fields as written, before names are turned into indexes.
struct BoneFields {
  std::string name;
  // Empty for a root bone; otherwise the name of a bone listed earlier.
  std::string parent;
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", name);
    fields.Read("parent", parent);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    fields.Read("scale", scale);
  }
};

struct SlotFields {
  std::string name;
  std::string bone;
  // Not checked against the skins: a name that no skin holds for this slot simply shows nothing.
  std::string attachment;
  Color color = Color::White();
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", name);
    fields.Read("bone", bone);
    fields.Read("attachment", attachment);
    fields.Read("color", color);
  }
};

// One sprite of a skin, filed under the slot it fills and the attachment name by which a slot's
// pose selects it.
struct AttachmentFields {
  std::string slot;
  std::string name;
  std::shared_ptr<Sprite> sprite;
  void Deserialize(const FieldReader& fields) {
    fields.Read("slot", slot);
    fields.Read("name", name);
    ReadAssetField(fields, "sprite", sprite);
  }
};

struct SkinFields {
  std::string name;
  std::vector<AttachmentFields> attachments;
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", name);
    fields.Read("attachments", attachments);
  }
};

struct KeyFields {
  BoneKey key;
  void Deserialize(const FieldReader& fields) {
    fields.Read("time", key.time);
    fields.Read("position", key.position);
    fields.Read("rotation", key.rotation);
    fields.Read("scale", key.scale);
    // Preset so that a key counts as linear unless the field says otherwise. A stepped key holds
    // its values until the next key; the flag belongs to the earlier key of a pair.
    std::string curve = "linear";
    fields.Read("curve", curve);
    if (curve != "linear" && curve != "stepped") fields.Scope("curve").Fail("expected \"linear\" or \"stepped\", got \"" + curve + "\"");
    key.stepped = curve == "stepped";
  }
};

struct TimelineFields {
  std::string bone;
  std::vector<KeyFields> keys;
  void Deserialize(const FieldReader& fields) {
    fields.Read("bone", bone);
    fields.Read("keys", keys);
  }
};

struct EventFields {
  AnimationEventData event;
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", event.name);
    fields.Read("time", event.time);
  }
};

struct AnimationFields {
  std::string name;
  // Zero is refused by AddAnimation, so an animation has to state a duration above 0.
  float duration = 0;
  std::vector<TimelineFields> bones;
  std::vector<EventFields> events;
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", name);
    fields.Read("duration", duration);
    fields.Read("bones", bones);
    fields.Read("events", events);
  }
};

struct PathConstraintFields {
  std::string name;
  std::vector<std::string> bones;
  // Empty places the path in the skeleton's own space instead of a bone's.
  std::string target;
  std::vector<Vector2> path;
  float position = 0;
  void Deserialize(const FieldReader& fields) {
    fields.Read("name", name);
    fields.Read("bones", bones);
    fields.Read("target", target);
    fields.Read("path", path);
    fields.Read("position", position);
  }
};

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  // A plain scan that returns the first match, used for path constraints, which have no name index
  // here.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

template <class Index>
int IndexOf(const Index& index, std::string_view name) {
  // Works on a map from names to indexes; -1 stands for an unknown name, so callers must test the
  // result before using it as an index.
  auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

// The limit itself is allowed; only a count above it throws.
void RequireAtMost(size_t count, size_t most, const char* kind) {
  if (count > most)
    throw std::invalid_argument("the skeleton has " + std::to_string(count) + " " + kind + ", more than it may have (" +
                                std::to_string(most) + ")");
}

void RequireName(const std::string& name, const char* kind) {
  if (name.empty()) throw std::invalid_argument(std::string("a ") + kind + " needs a name");
}

// Both ends count as inside, so a key or event may sit exactly at 0 or at the duration. Infinite
// times and those that are not numbers fail.
bool InsideLength(float time, float duration) { return std::isfinite(time) && time >= 0 && time <= duration; }

}  // namespace

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  int index = IndexOf(skinIndex_, name);
  // The pointer refers to an element stored in this data, so it must not be used after the data is
  // gone.
  return index < 0 ? nullptr : &skins_[static_cast<size_t>(index)];
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  int index = IndexOf(animationIndex_, name);
  return index < 0 ? nullptr : &animations_[static_cast<size_t>(index)];
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(boneIndex_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slotIndex_, name); }

void SkeletonData::AddBone(BoneData bone) {
  RequireName(bone.name, "bone");
  if (FindBone(bone.name) >= 0) throw std::invalid_argument("the bone '" + bone.name + "' is listed twice");
  // A parent must already be stored, which gives every parent a lower index than its children. The
  // third bone, index 2, may name 0 or 1 but not itself. WorldTransforms depends on this to build
  // all maps in one pass. A negative parent marks a root.
  if (bone.parent >= static_cast<int>(bones_.size())) {
    throw std::invalid_argument("the bone '" + bone.name + "' must come after its parent");
  }
  RequireAtMost(bones_.size() + 1, MostBones, "bones");
  // The index is recorded before the push, while the list's size is still the new bone's position,
  // and before the name is moved away.
  boneIndex_.emplace(bone.name, static_cast<int>(bones_.size()));
  bones_.push_back(std::move(bone));
}

void SkeletonData::AddSlot(SlotData slot) {
  RequireName(slot.name, "slot");
  if (FindSlot(slot.name) >= 0) throw std::invalid_argument("the slot '" + slot.name + "' is listed twice");
  // Unlike a bone's parent, a slot's bone may not be negative: drawing uses it directly as an
  // index into the bone maps.
  if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size())) {
    throw std::invalid_argument("the slot '" + slot.name + "' names no bone of the skeleton");
  }
  RequireAtMost(slots_.size() + 1, MostSlots, "slots");
  slotIndex_.emplace(slot.name, static_cast<int>(slots_.size()));
  slots_.push_back(std::move(slot));
}

void SkeletonData::AddSkin(SkinData skin) {
  RequireName(skin.name, "skin");
  if (FindSkin(skin.name)) throw std::invalid_argument("the skin '" + skin.name + "' is listed twice");
  // Checks each attachment's slot and sprite before the skin is stored, so an attachment found
  // later has a sprite to give.
  for (const auto& [key, sprite] : skin.attachments) {
    if (key.first < 0 || key.first >= static_cast<int>(slots_.size())) {
      throw std::invalid_argument("the skin '" + skin.name + "' has an attachment for no slot of the skeleton");
    }
    if (!sprite) throw std::invalid_argument("the attachment '" + key.second + "' of skin '" + skin.name + "' has no sprite");
  }
  RequireAtMost(skins_.size() + 1, MostSkins, "skins");
  skinIndex_.emplace(skin.name, static_cast<int>(skins_.size()));
  skins_.push_back(std::move(skin));
}

void SkeletonData::AddAnimation(SkeletonAnimationData animation) {
  RequireName(animation.name, "animation");
  const std::string& name = animation.name;
  if (FindAnimation(name)) throw std::invalid_argument("the animation '" + name + "' is listed twice");
  // Advance moves on by whole durations and Apply takes the remainder by it, so zero would leave
  // looping without an end.
  if (!std::isfinite(animation.duration) || animation.duration <= 0) {
    throw std::invalid_argument("the animation '" + name + "' needs a duration above 0");
  }
  for (const BoneTimeline& timeline : animation.bones) {
    if (timeline.bone < 0 || timeline.bone >= static_cast<int>(bones_.size())) {
      throw std::invalid_argument("the animation '" + name + "' keys no bone of the skeleton");
    }
    // Sample reads the first and last key without asking whether there are any.
    if (timeline.keys.empty()) throw std::invalid_argument("the animation '" + name + "' has a bone without keys");
    for (size_t i = 0; i < timeline.keys.size(); ++i) {
      float time = timeline.keys[i].time;
      // Order matters because Sample searches the keys by halving. Equal times are allowed: keys
      // at 0, 1, 1 and 2 pass, and make the pose jump at 1.
      if (!InsideLength(time, animation.duration) || (i > 0 && time < timeline.keys[i - 1].time)) {
        throw std::invalid_argument("the keys of animation '" + name + "' must be in time order inside its duration");
      }
    }
  }
  // Advance walks the events in list order and must raise them by time. The stable sort keeps
  // events of equal time in the order they were written.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
  for (const AnimationEventData& event : animation.events) {
    if (event.name.empty()) throw std::invalid_argument("an event of animation '" + name + "' needs a name");
    if (!InsideLength(event.time, animation.duration)) {
      throw std::invalid_argument("the event '" + event.name + "' of animation '" + name + "' lies outside its duration");
    }
  }
  RequireAtMost(animations_.size() + 1, MostAnimations, "animations");
  // Keys and events share one limit across all animations of the skeleton. Two timelines of four
  // keys each with three events add 11.
  size_t keys = animation.events.size();
  for (const BoneTimeline& timeline : animation.bones) keys += timeline.keys.size();
  // Checked before the running total changes, so a refused animation uses up none of the
  // allowance.
  RequireAtMost(keyCount_ + keys, MostKeys, "keys and events");
  keyCount_ += keys;
  animationIndex_.emplace(animation.name, static_cast<int>(animations_.size()));
  animations_.push_back(std::move(animation));
}

void SkeletonData::AddPathConstraint(PathConstraintData constraint) {
  RequireName(constraint.name, "path constraint");
  const std::string& name = constraint.name;
  RequireAtMost(pathConstraints_.size() + 1, MostPathConstraints, "path constraints");
  RequireAtMost(constraint.path.size(), MostPathPoints, "points on one path");
  if (IndexByName(pathConstraints_, name) >= 0) throw std::invalid_argument("the path constraint '" + name + "' is listed twice");
  if (constraint.bones.empty()) throw std::invalid_argument("the path constraint '" + name + "' moves no bone");
  // A target of -1 is valid and means the skeleton's own space; anything lower is refused.
  if (constraint.target < -1 || constraint.target >= static_cast<int>(bones_.size())) {
    throw std::invalid_argument("the path constraint '" + name + "' has a target that is no bone of the skeleton");
  }
  for (int bone : constraint.bones) {
    if (bone < 0 || bone >= static_cast<int>(bones_.size())) {
      throw std::invalid_argument("the path constraint '" + name + "' moves no bone of the skeleton");
    }
    // WorldTransforms reads the target's map while placing the bone, so the target must come
    // earlier. With target 2, bones from 3 on may be moved, but 2 itself may not; with target -1
    // every bone qualifies.
    if (bone <= constraint.target) {
      throw std::invalid_argument("the path constraint '" + name + "' must move only bones after its target");
    }
  }
  // One point makes no segment to move along. Two equal points pass, and PointAlong then returns
  // the first.
  if (constraint.path.size() < 2) throw std::invalid_argument("the path of constraint '" + name + "' needs two points");
  for (const Vector2& point : constraint.path) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      throw std::invalid_argument("the path of constraint '" + name + "' has a point that is not a number");
    }
  }
  if (!std::isfinite(constraint.position)) throw std::invalid_argument("the path constraint '" + name + "' has no position");
  // A finite position outside the range is pulled in instead of refused: 1.5 becomes 1 and -0.2
  // becomes 0.
  constraint.position = std::clamp(constraint.position, 0.0f, 1.0f);
  pathConstraints_.push_back(std::move(constraint));
}

// Reads every section first, then checks the counts, then adds the items in the order their
// references need. Names are resolved against what has been added so far.
void SkeletonData::Deserialize(const FieldReader& fields) {
  std::vector<BoneFields> bones;
  std::vector<SlotFields> slots;
  std::vector<SkinFields> skins;
  std::vector<AnimationFields> animations;
  fields.Read("bones", bones);
  fields.Read("slots", slots);
  fields.Read("skins", skins);
  fields.Read("animations", animations);
  std::vector<PathConstraintFields> constraints;
  fields.Read("pathConstraints", constraints);

  // Names the section being worked on, so that the handler at the end can report the error against
  // the right field. It must be updated before each section's checks.
  const char* part = "bones";
  try {
    // Counted before any is added, so a file far too large fails at once.
    RequireAtMost(bones.size(), MostBones, "bones");
    part = "slots";
    RequireAtMost(slots.size(), MostSlots, "slots");
    part = "skins";
    RequireAtMost(skins.size(), MostSkins, "skins");
    part = "animations";
    RequireAtMost(animations.size(), MostAnimations, "animations");
    part = "pathConstraints";
    RequireAtMost(constraints.size(), MostPathConstraints, "path constraints");
    part = "bones";
    for (const BoneFields& bone : bones) {
      int parent = -1;
      if (!bone.parent.empty()) {
        // Only bones already added can be found, so a misspelt parent and one listed later end in
        // the same error. Without the test, -1 would quietly turn the bone into a root.
        parent = FindBone(bone.parent);
        if (parent < 0) throw std::invalid_argument("the bone '" + bone.name + "' must come after its parent '" + bone.parent + "'");
      }
      AddBone(BoneData{bone.name, parent, bone.position, bone.rotation, bone.scale});
    }
    part = "slots";
    for (const SlotFields& slot : slots) {
      int bone = FindBone(slot.bone);
      if (bone < 0) throw std::invalid_argument("the slot '" + slot.name + "' names no bone '" + slot.bone + "'");
      AddSlot(SlotData{slot.name, bone, slot.attachment, slot.color});
    }
    part = "skins";
    // Not const, unlike the other loops, because the sprites are moved out of the fields.
    for (SkinFields& skin : skins) {
      SkinData data{skin.name, {}};
      for (AttachmentFields& attachment : skin.attachments) {
        int slot = FindSlot(attachment.slot);
        if (slot < 0) throw std::invalid_argument("the skin '" + skin.name + "' names no slot '" + attachment.slot + "'");
        RequireName(attachment.name, "skin attachment");
        // When a skin lists the same slot and name twice, the later sprite replaces the earlier
        // one.
        data.attachments[{slot, attachment.name}] = std::move(attachment.sprite);
      }
      AddSkin(std::move(data));
    }
    part = "animations";
    for (const AnimationFields& animation : animations) {
      SkeletonAnimationData data{animation.name, animation.duration, {}, {}};
      for (const TimelineFields& timeline : animation.bones) {
        int bone = FindBone(timeline.bone);
        if (bone < 0) throw std::invalid_argument("the animation '" + animation.name + "' names no bone '" + timeline.bone + "'");
        BoneTimeline keys{bone, {}};
        // Unwraps the keys in written order; AddAnimation checks that order and does not sort
        // them.
        for (const KeyFields& key : timeline.keys) keys.keys.push_back(key.key);
        data.bones.push_back(std::move(keys));
      }
      for (const EventFields& event : animation.events) data.events.push_back(event.event);
      AddAnimation(std::move(data));
    }
    part = "pathConstraints";
    for (const PathConstraintFields& constraint : constraints) {
      PathConstraintData data{constraint.name, {}, -1, constraint.path, constraint.position};
      if (!constraint.target.empty()) {
        data.target = FindBone(constraint.target);
        // The lookup's -1 would otherwise pass as the skeleton's own space, and a misspelt target
        // would go unnoticed.
        if (data.target < 0) throw std::invalid_argument("the path constraint '" + constraint.name + "' names no bone '" + constraint.target + "'");
      }
      for (const std::string& bone : constraint.bones) {
        const int index = FindBone(bone);
        if (index < 0) throw std::invalid_argument("the path constraint '" + constraint.name + "' names no bone '" + bone + "'");
        data.bones.push_back(index);
      }
      AddPathConstraint(std::move(data));
    }
  } catch (const std::invalid_argument& error) {
    // Turns a refusal from the checks above into a field error that carries the same text. Other
    // kinds of exception pass through unchanged.
    fields.Scope(part).Fail(error.what());
  }
}

}  // namespace Engine
