/*
 * Computes group volumes from two sources that add up in decibels: parameters set by name, and the
 * levels of the current snapshot, blended while a transition runs. The mixer owns one shared
 * state; groups and snapshots hold weak references to it and do their work through it. Build fills
 * that state from code or from loaded fields. No per-frame update is needed, because a transition
 * stores only its end points, start time and duration, and each level read works out the blend.
 */
#include "platform/audio/AudioMixer.hpp"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/loop/Time.hpp"

namespace Engine {
namespace Detail {

// What the mixer's groups and snapshots share: the exposed parameters and the snapshot
// transition, which is evaluated from the real clock whenever a level is read.
struct MixerState {
  std::set<std::string> exposed;
  std::map<std::string, float> parameters;  // by parameter name, dB
  std::map<std::string, float> fromLevels;  // by group name, dB
  std::map<std::string, float> toLevels;
  std::string targetSnapshot;
  double transitionStart = 0.0;
  double transitionSeconds = 0.0;

  // A group or parameter missing from the map counts as 0 dB, which leaves the level unchanged.
  static float LevelIn(const std::map<std::string, float>& levels, const std::string& group) {
    auto found = levels.find(group);
    return found == levels.end() ? 0.0f : found->second;
  }

  // Interpolates linearly in decibels, not in gain: going from 0 to -20 dB over 2 s, a read after
  // 0.5 s has progress 0.25 and returns -5 dB.
  float SnapshotLevel(const std::string& group) const {
    const float to = LevelIn(toLevels, group);
    if (transitionSeconds <= 0.0) return to;
    const double progress = (Time::realtimeSinceStartupAsDouble() - transitionStart) / transitionSeconds;
    if (progress >= 1.0) return to;
    const float from = LevelIn(fromLevels, group);
    return from + (to - from) * static_cast<float>(std::max(0.0, progress));
  }

  bool SetFloat(const std::string& parameter, float value) {
    if (!exposed.contains(parameter)) return false;
    parameters[parameter] = value;
    return true;
  }

  // An exposed parameter that was never set yields 0 and true; for an unexposed name, value is
  // left untouched.
  bool GetFloat(const std::string& parameter, float& value) const {
    if (!exposed.contains(parameter)) return false;
    value = LevelIn(parameters, parameter);
    return true;
  }

  void StartTransition(const std::string& name, const std::map<std::string, float>& levels, float seconds) {
    std::map<std::string, float> now;
    // The levels heard at this moment become the new starting point, so interrupting a transition
    // continues from the blend reached. Both loops must run before the fields below change, since
    // SnapshotLevel reads them. The second loop adds groups that only the new snapshot names.
    for (const auto& [group, level] : toLevels) now[group] = SnapshotLevel(group);
    for (const auto& [group, level] : levels) now[group] = SnapshotLevel(group);
    fromLevels = std::move(now);
    toLevels = levels;
    targetSnapshot = name;
    transitionStart = Time::realtimeSinceStartupAsDouble();
    // Zero, negative, infinite and NaN durations all become 0, which SnapshotLevel treats as
    // already arrived, before it divides.
    transitionSeconds = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  }
};

}  // namespace Detail

float DecibelsToGain(float decibels) {
  // The negated comparison also sends NaN to silence. Above the floor, every 20 dB is a factor of
  // ten: -20 dB gives 0.1.
  if (!(decibels > -80.0f)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::string volumeParameter, std::weak_ptr<Detail::MixerState> mixer)
    : name_(std::move(name)), volumeParameter_(std::move(volumeParameter)), mixer_(std::move(mixer)) {}

float AudioMixerGroup::LevelDb() const {
  auto mixer = mixer_.lock();
  if (!mixer) return -80.0f;
  // The two lookups use different keys: the parameter name for the set level, the group name for
  // the snapshot. A parameter at -6 and a snapshot level at -10 give -16 dB.
  return Detail::MixerState::LevelIn(mixer->parameters, volumeParameter_) + mixer->SnapshotLevel(name_);
}

float AudioMixerGroup::Gain() const { return DecibelsToGain(LevelDb()); }

bool AudioMixerGroup::SetMixerFloat(const std::string& parameter, float value) const {
  auto mixer = mixer_.lock();
  return mixer && mixer->SetFloat(parameter, value);
}

bool AudioMixerGroup::GetMixerFloat(const std::string& parameter, float& value) const {
  auto mixer = mixer_.lock();
  return mixer && mixer->GetFloat(parameter, value);
}

AudioMixerSnapshot::AudioMixerSnapshot(std::string name, std::map<std::string, float> groupLevelsDb,
                                       std::weak_ptr<Detail::MixerState> mixer)
    : name_(std::move(name)), groupLevelsDb_(std::move(groupLevelsDb)), mixer_(std::move(mixer)) {}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  if (auto mixer = mixer_.lock()) mixer->StartTransition(name_, groupLevelsDb_, seconds);
}

void AudioMixer::GroupInfo::Deserialize(const FieldReader& fields) {
  fields.Read("name", name);
  fields.Read("volumeParameter", volumeParameter);
}

void AudioMixer::SnapshotInfo::Deserialize(const FieldReader& fields) {
  fields.Read("name", name);
  // Without this field the map stays empty, so the snapshot puts every group at 0 dB.
  if (const nlohmann::json* levels = fields.Find("groupLevelsDb")) {
    const FieldScope scope = fields.Scope("groupLevelsDb");
    if (!levels->is_object()) scope.Fail("expected an object of group names and decibels");
    for (const auto& [group, level] : levels->items()) {
      if (!level.is_number()) scope.Fail("the level of '" + group + "' must be a number");
      groupLevelsDb[group] = level.get<float>();
    }
  }
}

AudioMixer::AudioMixer() : state_(std::make_shared<Detail::MixerState>()) {}
AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::Make(std::vector<GroupInfo> groups, std::vector<SnapshotInfo> snapshots) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->Build(std::move(groups), std::move(snapshots));
  return mixer;
}

void AudioMixer::Build(std::vector<GroupInfo> groups, std::vector<SnapshotInfo> snapshots) {
  groups_.clear();
  snapshots_.clear();
  state_->exposed.clear();
  for (auto& group : groups) {
    // The name must be copied into the exposed set before the next statement moves it away. A
    // group with an empty parameter name exposes nothing, so its set level stays at 0 dB.
    if (!group.volumeParameter.empty()) state_->exposed.insert(group.volumeParameter);
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(group.name), std::move(group.volumeParameter), state_));
  }
  for (auto& snapshot : snapshots) {
    snapshots_.push_back(
        std::make_shared<AudioMixerSnapshot>(std::move(snapshot.name), std::move(snapshot.groupLevelsDb), state_));
  }
  // Writes the first snapshot's levels straight into the state instead of starting a transition,
  // so a new mixer begins there with no fade.
  if (!snapshots_.empty()) {
    state_->toLevels = snapshots_.front()->groupLevelsDb();
    state_->targetSnapshot = snapshots_.front()->name();
  }
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
  // With duplicate names, the group listed first wins.
  for (const auto& group : groups_)
    if (group->name() == name) return group;
  return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& name) const {
  for (const auto& snapshot : snapshots_)
    if (snapshot->name() == name) return snapshot;
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) { return state_->SetFloat(parameter, value); }

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const { return state_->GetFloat(parameter, value); }

const std::string& AudioMixer::targetSnapshotName() const { return state_->targetSnapshot; }

void AudioMixer::Deserialize(const FieldReader& fields) {
  std::vector<GroupInfo> groups;
  std::vector<SnapshotInfo> snapshots;
  fields.Read("groups", groups);
  fields.Read("snapshots", snapshots);
  Build(std::move(groups), std::move(snapshots));
}

}  // namespace Engine
