#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/IAudioBackend.hpp"

namespace Engine {

// Sound through SDL2_mixer: each voice plays its clip's WAV file on a mixer channel at the
// voice's gain (0..1 mapped to the channel volume 0..128). SDL2_mixer cannot change a chunk's
// speed, so a voice at another pitch plays a copy of the clip resampled to it (made once per
// clip and pitch step and kept, up to 64 MiB of copies). The play positions keep time as the
// null back-end's do (SDL2_mixer cannot tell a chunk's position), so the game sees the same
// timing with and without a sound device.
//
// Null (with why) when the audio device cannot be opened, e.g. on a machine without a sound
// card; the caller then stays on the null back-end.
std::unique_ptr<IAudioBackend> CreateSdlAudioBackend(std::string& reason);

// The bytes of sound a voice's channel plays (the clip, or its resampled copy), or 0 for a voice
// that has none.
std::uint32_t SdlVoiceBytes(const IAudioBackend& backend, VoiceId voice);

// The volume SDL2_mixer holds for a voice's channel (0..128), or -1 for a voice that has none.
int SdlChannelVolume(const IAudioBackend& backend, VoiceId voice);

}  // namespace Engine
