/*
 * Ties a source to one back-end voice at a time. Play takes a voice from the current AudioSystem's
 * back-end and registers with Watch, after which the system calls PushGain on each update. Stop
 * gives the voice back and ends the watch, while DetachFromAudio just drops both references when
 * the system goes away. A nonzero voice_ goes together with a set system_, so Pause, UnPause and
 * SetVolume test only the voice.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  // NaN is tested first because its comparisons are all false, so clamp would let it through.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (voice_) PushGain();
}

void AudioSource::Play() {
  Stop();
  if (!clip_) {
    Log::Warning("AudioSource '" + name() + "' has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource '" + name() + "' cannot play while disabled");
    return;
  }
  AudioSystem* system = AudioSystem::Current();
  if (!system) {
    Log::Warning("AudioSource '" + name() + "' cannot play: no audio system runs");
    return;
  }
  system_ = system;
  // Remembered before the start, so the next PushGain sends nothing unless the volume or group
  // gain has changed.
  lastGain_ = EffectiveGain();
  voice_ = system_->Backend().Start(*clip_, loop_, lastGain_, pitch_);
  system_->Watch(*this);
}

void AudioSource::Pause() {
  if (!voice_ || paused_) return;
  paused_ = true;
  system_->Backend().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!voice_ || !paused_) return;
  paused_ = false;
  system_->Backend().Resume(voice_);
}

void AudioSource::Stop() {
  paused_ = false;
  if (!voice_) return;
  if (system_) {
    system_->Backend().Stop(voice_);
    system_->Forget(*this);
  }
  voice_ = 0;
  system_ = nullptr;
}

float AudioSource::time() const { return voice_ && system_ ? static_cast<float>(system_->Backend().Position(voice_)) : 0.0f; }

bool AudioSource::isPlaying() const { return voice_ && system_ && system_->Backend().IsPlaying(voice_); }

float AudioSource::EffectiveGain() const { return volume_ * (group_ ? group_->Gain() : 1.0f); }

void AudioSource::PushGain() {
  const float gain = EffectiveGain();
  if (gain == lastGain_) return;
  lastGain_ = gain;
  system_->Backend().SetGain(voice_, gain);
}

void AudioSource::DetachFromAudio() {
  voice_ = 0;
  system_ = nullptr;
  paused_ = false;
}

}  // namespace Engine
