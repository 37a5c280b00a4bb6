#include "presentation/audio/SoundGroupProperties.hpp"

#include <algorithm>
#include <cmath>

namespace BrannicGames {

SoundGroupProperties::SoundGroupProperties(std::string id, bool enabled, std::string volumeKey, float volume,
                                           float previousVolume, int32_t minDB, int32_t maxDB)
    : id(std::move(id)),
      volumeKey(std::move(volumeKey)),
      enabled(enabled),
      volume(volume),
      previousVolume(previousVolume),
      minDB(minDB),
      maxDB(maxDB) {}

float SoundGroupProperties::ScaleVolume(float normalizedVolume) const {
  // A volume that is not a number is silence rather than a level the mixer cannot use.
  const float clamped = std::isnan(normalizedVolume) ? 0.0f : std::clamp(normalizedVolume, 0.0f, 1.0f);
  return static_cast<float>(minDB) + clamped * static_cast<float>(maxDB - minDB);
}

}  // namespace BrannicGames
