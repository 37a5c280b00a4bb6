#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the audio types: the "AudioSource" component and the "AudioClip" and "AudioMixer"
// assets.
void RegisterAudioTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
