#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Configs {

// One playable sound: its name, the clip variants of which one is chosen per play, and the
// address prefix of those clips.
struct SoundEntry {
  std::string Name;
  std::vector<std::string> SoundClipsNames;
  std::string BundleName;
  void Deserialize(const Engine::FieldReader& fields);
};

struct SoundConfig {
  // A sound group as designed: its mixer group (by name in the library's mixer), the exposed
  // parameter of its level, and what a group with no stored row starts with.
  class SoundGroupInfo {
   public:
    SoundGroupInfo() = default;
    SoundGroupInfo(std::string soundGroupID, std::vector<std::string> childGroupIds, bool enabled, std::string mixerGroup,
                   std::string volumeKey, float defaultVolume, int32_t minDB, int32_t maxDB);

    const std::string& SoundGroupID() const { return soundGroupID; }
    const std::vector<std::string>& ChildGroupIds() const { return childGroupIds; }
    bool Enabled() const { return enabled; }
    // The mixer group's name in the library's mixer.
    const std::string& MixerGroup() const { return mixerGroup; }
    const std::string& VolumeKey() const { return volumeKey; }
    float DefaultVolume() const { return defaultVolume; }
    int32_t MinVolume() const { return minDB; }
    int32_t MaxVolume() const { return maxDB; }

    void Deserialize(const Engine::FieldReader& fields);

   private:
    std::string soundGroupID;
    std::vector<std::string> childGroupIds;
    bool enabled = true;
    std::string mixerGroup;
    std::string volumeKey;
    float defaultVolume = 1.0f;
    int32_t minDB = -80;
    int32_t maxDB = 20;
  };
};

// The designer-authored sound library: every playable sound, the sound groups in creation
// order, and the mixer.
//
//   {"$type": "SoundLibrary", "address": "sounds/library/SoundLibrary",
//    "SoundCatalog": [{"Name": "sfx_button_click", "SoundClipsNames": ["sfx_button_click"],
//                      "BundleName": "sounds/clips/sfx"}, ...],
//    "SoundGroupInfos": [{"soundGroupID": "BGM", "mixerGroup": "BGM", "volumeKey": "BGMVolume",
//                         "minDB": -80, "maxDB": 0}, ...],
//    "AudioMixer": {"$ref": "sounds/mixer/GameMixer"}}
class SoundLibrary final : public Engine::Asset {
 public:
  SoundLibrary() = default;
  // A library made in code (tests, tools).
  static std::shared_ptr<SoundLibrary> Make(std::vector<SoundEntry> catalog, std::vector<SoundConfig::SoundGroupInfo> groups,
                                            std::shared_ptr<Engine::AudioMixer> mixer);

  const std::vector<SoundEntry>& SoundCatalog() const { return soundCatalog; }
  const std::vector<SoundConfig::SoundGroupInfo>& SoundGroupInfos() const { return soundGroupInfos; }
  const std::shared_ptr<Engine::AudioMixer>& AudioMixer() const { return audioMixer; }
  // The mixer group a group info names; null when the mixer has none of that name.
  std::shared_ptr<Engine::AudioMixerGroup> MixerGroupOf(const SoundConfig::SoundGroupInfo& info) const;

  // Chooses one of the sound's clips at random and loads it by BundleName + "/" + clip name
  // through the running content database. Fails when the sound has no catalogue entry or no
  // clip names, or when the clip cannot be loaded.
  Engine::Task<std::shared_ptr<Engine::AudioClip>> LoadRandomAudioClipWithName(std::string desiredSound) const;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::vector<SoundEntry> soundCatalog;
  std::vector<SoundConfig::SoundGroupInfo> soundGroupInfos;
  std::shared_ptr<Engine::AudioMixer> audioMixer;
};

}  // namespace BrannicGames::Configs
