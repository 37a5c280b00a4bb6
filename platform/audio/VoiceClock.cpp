/*
 * Keeps voices in a map by id and moves their positions forward. An ended voice stays in the map,
 * at position 0, until Remove is called.
 */
#include "platform/audio/VoiceClock.hpp"

#include <cmath>

namespace Engine {

VoiceId VoiceClock::Add(double length, bool loop, float gain, double rate) {
  // Ids count up from 1, which leaves 0 free to mean "no voice".
  const VoiceId id = next_++;
  voices_[id] = Voice{length, loop, 0.0, false, false, gain, rate > 0.0 ? rate : 1.0};
  return id;
}

VoiceClock::Voice* VoiceClock::Find(VoiceId voice) {
  auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

const VoiceClock::Voice* VoiceClock::Find(VoiceId voice) const {
  auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

void VoiceClock::Advance(double realSeconds) {
  if (!(realSeconds > 0.0)) return;
  for (auto& [id, voice] : voices_) {
    if (voice.paused || voice.ended) continue;
    voice.position += realSeconds * voice.rate;
    if (voice.position < voice.length) continue;
    // A looping clip of length 0 ends instead, as fmod by 0 would make the position NaN.
    if (voice.loop && voice.length > 0.0) {
      // Keeps the overshoot: a 2 s clip that reaches 2.3 goes on from 0.3.
      voice.position = std::fmod(voice.position, voice.length);
    } else {
      voice.ended = true;
      voice.position = 0.0;
    }
  }
}

double VoiceClock::Position(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->position : 0.0;
}

bool VoiceClock::IsPlaying(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found && !found->paused && !found->ended;
}

}  // namespace Engine
