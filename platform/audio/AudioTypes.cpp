/*
 * Makes the clip, mixer and source classes known to the registry passed in, one macro call per
 * class.
 */
#include "platform/audio/AudioTypes.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, AudioClip);
  ENGINE_REGISTER_TYPE(registry, AudioMixer);
  ENGINE_REGISTER_TYPE(registry, AudioSource);
}

}  // namespace Engine
