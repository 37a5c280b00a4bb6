#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class AudioClip;

using VoiceId = std::uint64_t;

// What the audio model needs of a sound output: voices that play a clip at a gain, and their
// play positions. Positions advance only in Advance, by the real time given, so a frame sees
// one consistent position per voice. A voice plays at its pitch (see PitchResampler): its
// position advances pitch times as fast as the real time given.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual std::string Name() const = 0;

  // Starts a voice at position 0; never 0.
  virtual VoiceId Start(const AudioClip& clip, bool loop, float gain, float pitch) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Forgets the voice; unknown voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void Advance(double realSeconds) = 0;

  // Seconds into the clip; 0 for a voice that ended or is unknown.
  virtual double Position(VoiceId voice) const = 0;
  // Started, not ended and not paused.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace Engine
