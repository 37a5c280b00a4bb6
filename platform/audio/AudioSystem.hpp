#pragma once

#include <memory>
#include <vector>

#include "platform/audio/IAudioBackend.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {

class AudioSource;

// The frame loop's audio: one back-end, and the sources that play on it. Each frame, in the
// update phase before routines resume, it advances the back-end by the frame's real time and
// hands every playing source's gain (source volume × its mixer group's gain) to the back-end.
// Real time, not game time: the time scale never touches audio.
class AudioSystem {
 public:
  // Starts with the null back-end.
  explicit AudioSystem(FrameLoop& loop);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The audio of this thread (the last made and still alive), or null.
  static AudioSystem* Current();

  IAudioBackend& Backend() { return *backend_; }
  // Swaps the back-end; sources playing on the old one stop.
  void SetBackend(std::unique_ptr<IAudioBackend> backend);

  // For AudioSource: a source with a voice is watched until it lets go.
  void Watch(AudioSource& source);
  void Forget(AudioSource& source);

 private:
  void Update();

  FrameLoop& loop_;
  HookId hook_ = 0;
  std::unique_ptr<IAudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  AudioSystem* previous_ = nullptr;
};

}  // namespace Engine
