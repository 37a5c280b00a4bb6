#pragma once

#include "platform/audio/IAudioBackend.hpp"
#include "platform/audio/VoiceClock.hpp"

namespace Engine {

// Headless: no sound, but voices keep time by the real clock (at their pitch's rate) and end at
// their clip's length,
// so everything that waits for a sound to end behaves as with a sound device.
class NullAudioBackend final : public IAudioBackend {
 public:
  std::string Name() const override { return "silent"; }
  VoiceId Start(const AudioClip& clip, bool loop, float gain, float pitch) override;
  void SetGain(VoiceId voice, float gain) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override { clock_.Remove(voice); }
  void Advance(double realSeconds) override { clock_.Advance(realSeconds); }
  double Position(VoiceId voice) const override { return clock_.Position(voice); }
  bool IsPlaying(VoiceId voice) const override { return clock_.IsPlaying(voice); }
  // The gain last given to a voice (0 for an unknown one), for tests.
  float Gain(VoiceId voice) const;

 private:
  VoiceClock clock_;
};

}  // namespace Engine
