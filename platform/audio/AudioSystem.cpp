/*
 * Drives a back-end from the frame loop and keeps raw pointers to the sources that hold a voice on
 * it. Systems stack per thread: each remembers the one that was current before it, and puts it
 * back on destruction if it is itself still current.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/NullAudioBackend.hpp"

namespace Engine {
namespace {
thread_local AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(FrameLoop& loop)
    : loop_(loop), backend_(std::make_unique<NullAudioBackend>()), previous_(current) {
  hook_ = loop_.AddHook(FramePhase::Update, [this] { Update(); });
  current = this;
}

AudioSystem::~AudioSystem() {
  loop_.RemoveHook(hook_);
  for (AudioSource* source : std::vector<AudioSource*>(sources_)) source->DetachFromAudio();
  if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  // Loops over a copy, since Stop calls Forget, which erases from sources_. Stopping comes before
  // the swap because the voice ids belong to the old back-end.
  for (AudioSource* source : std::vector<AudioSource*>(sources_)) source->Stop();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::Watch(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Forget(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Update() {
  backend_->Advance(loop_.GetTime().realDeltaTime);
  for (AudioSource* source : sources_) source->PushGain();
}

}  // namespace Engine
