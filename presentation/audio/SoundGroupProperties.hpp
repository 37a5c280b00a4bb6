#pragma once

#include <cstdint>
#include <string>

namespace BrannicGames {

// The settings of one sound group, shared by the group, the audio service and its persistence.
class SoundGroupProperties {
 public:
  SoundGroupProperties(std::string id, bool enabled, std::string volumeKey, float volume, float previousVolume,
                       int32_t minDB = -80, int32_t maxDB = 20);

  const std::string& Id() const { return id; }
  const std::string& VolumeKey() const { return volumeKey; }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = value; }
  float PreviousVolume() const { return previousVolume; }
  void SetPreviousVolume(float value) { previousVolume = value; }
  int32_t MinDB() const { return minDB; }
  int32_t MaxDB() const { return maxDB; }

  // The mixer level of a normalised volume: minDB at 0 (and below), maxDB at 1 (and above).
  float ScaleVolume(float normalizedVolume) const;

 private:
  std::string id;
  std::string volumeKey;
  bool enabled;
  float volume;
  float previousVolume;
  int32_t minDB;
  int32_t maxDB;
};

}  // namespace BrannicGames
