#pragma once

#include <memory>

#include "platform/audio/IAudioBackend.hpp"
#include "platform/core/Behaviour.hpp"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// Plays one clip at a time through the frame loop's audio system: volume 0 to 1, pitch, loop,
// and the mixer group whose level it goes through. Play starts the clip from its beginning;
// Pause keeps the position, UnPause goes on from it; Stop forgets it. Disabling the source or
// destroying it stops it. The play position and isPlaying follow the back-end, which advances
// by real time, so the game speed never changes them. The pitch (see PitchResampler) is taken
// when the clip starts: a change while it plays is heard from the next Play.
class AudioSource final : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to 0..1; a value that is not a number is taken as 0.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  // Without a clip, a running audio system, or while disabled, nothing plays (logged).
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  // Seconds into the clip; 0 when nothing plays.
  float time() const;
  bool isPlaying() const;
  // What the back-end is given: volume × the group's gain (1 without a group).
  float EffectiveGain() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  friend class AudioSystem;
  void PushGain();
  void DetachFromAudio();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  std::shared_ptr<AudioMixerGroup> group_;
  AudioSystem* system_ = nullptr;
  VoiceId voice_ = 0;
  bool paused_ = false;
  float lastGain_ = -1.0f;
};

}  // namespace Engine
