#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {

class AudioMixer;

namespace Detail {
struct MixerState;
}

// One output group of a mixer. Its level in decibels is the mixer's exposed parameter of the
// group (0 dB until set) plus the current snapshot's level for the group.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string volumeParameter, std::weak_ptr<Detail::MixerState> mixer);

  const std::string& name() const { return name_; }
  const std::string& volumeParameter() const { return volumeParameter_; }
  // The group's level now, in decibels; -80 (silence) once its mixer is gone.
  float LevelDb() const;
  // The linear gain of that level: 0 at -80 dB or below, 1 at 0 dB.
  float Gain() const;
  // SetFloat on the mixer that owns this group; false when it is gone or does not expose it.
  bool SetMixerFloat(const std::string& parameter, float value) const;
  bool GetMixerFloat(const std::string& parameter, float& value) const;

 private:
  std::string name_;
  std::string volumeParameter_;
  std::weak_ptr<Detail::MixerState> mixer_;
};

// A named set of group levels that the mixer moves to over a time.
class AudioMixerSnapshot {
 public:
  AudioMixerSnapshot(std::string name, std::map<std::string, float> groupLevelsDb, std::weak_ptr<Detail::MixerState> mixer);

  const std::string& name() const { return name_; }
  const std::map<std::string, float>& groupLevelsDb() const { return groupLevelsDb_; }
  // Moves the mixer's snapshot levels here over `seconds` of real time (at once for 0 or less).
  void TransitionTo(float seconds) const;

 private:
  std::string name_;
  std::map<std::string, float> groupLevelsDb_;
  std::weak_ptr<Detail::MixerState> mixer_;
};

// The designer-authored mixer: its groups, each with the name of the exposed float parameter
// that carries its level, and its snapshots. It starts in its first snapshot.
//
//   {"$type": "AudioMixer", "address": "sounds/mixer/GameMixer",
//    "groups": [{"name": "BGM", "volumeParameter": "BGMVolume"}, ...],
//    "snapshots": [{"name": "Default", "groupLevelsDb": {"BGM": 0, "SFX": 0}}, ...]}
//
// Snapshot transitions count real time, never game time: the game speed does not touch audio.
class AudioMixer final : public Asset {
 public:
  struct GroupInfo {
    std::string name;
    std::string volumeParameter;
    void Deserialize(const FieldReader& fields);
  };
  struct SnapshotInfo {
    std::string name;
    std::map<std::string, float> groupLevelsDb;
    void Deserialize(const FieldReader& fields);
  };

  AudioMixer();
  ~AudioMixer() override;
  // A mixer made in code (tests, tools).
  static std::shared_ptr<AudioMixer> Make(std::vector<GroupInfo> groups, std::vector<SnapshotInfo> snapshots);

  // Null when no group or snapshot has the name.
  std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
  std::shared_ptr<AudioMixerSnapshot> FindSnapshot(const std::string& name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Sets an exposed parameter (a group's level in decibels); false when no group exposes it.
  bool SetFloat(const std::string& parameter, float value);
  bool GetFloat(const std::string& parameter, float& value) const;

  // The snapshot the mixer is at or moving to.
  const std::string& targetSnapshotName() const;

  void Deserialize(const FieldReader& fields) override;

 private:
  void Build(std::vector<GroupInfo> groups, std::vector<SnapshotInfo> snapshots);

  std::shared_ptr<Detail::MixerState> state_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
};

// Decibels to a linear gain: 0 at -80 dB or below.
float DecibelsToGain(float decibels);

}  // namespace Engine
