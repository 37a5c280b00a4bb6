#pragma once

#include <unordered_map>

#include "platform/audio/IAudioBackend.hpp"

namespace Engine {

// The play positions of voices, advanced by real time times each voice's rate (its pitch): a
// clip that does not loop ends at its length, one that loops wraps around. Both back-ends keep
// time with it.
class VoiceClock {
 public:
  struct Voice {
    double length = 0.0;
    bool loop = false;
    double position = 0.0;
    bool paused = false;
    bool ended = false;
    float gain = 1.0f;
    double rate = 1.0;
  };

  VoiceId Add(double length, bool loop, float gain, double rate = 1.0);
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void Remove(VoiceId voice) { voices_.erase(voice); }
  void Advance(double realSeconds);
  double Position(VoiceId voice) const;
  bool IsPlaying(VoiceId voice) const;

 private:
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace Engine
