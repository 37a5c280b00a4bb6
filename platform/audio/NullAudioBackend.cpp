/*
 * Answers the voice calls without making sound, by keeping each voice as a record in a VoiceClock.
 * The setters look the voice up first, so an unknown id changes nothing.
 */
#include "platform/audio/NullAudioBackend.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/PitchResampler.hpp"

namespace Engine {

VoiceId NullAudioBackend::Start(const AudioClip& clip, bool loop, float gain, float pitch) {
  // The round trip through a step rounds the pitch: 1.234 becomes step 123, then rate 1.23.
  return clock_.Add(clip.length(), loop, gain, PitchResampler::RateOfStep(PitchResampler::PitchStep(pitch)));
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
  if (auto* found = clock_.Find(voice)) found->gain = gain;
}

void NullAudioBackend::Pause(VoiceId voice) {
  if (auto* found = clock_.Find(voice)) found->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  if (auto* found = clock_.Find(voice)) found->paused = false;
}

float NullAudioBackend::Gain(VoiceId voice) const {
  const auto* found = clock_.Find(voice);
  return found ? found->gain : 0.0f;
}

}  // namespace Engine
