#include "platform/drivers/sdl/SdlAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/VoiceClock.hpp"
#include "platform/log/Log.hpp"

namespace Engine {
namespace {

constexpr int kChannels = 32;

int ChannelVolume(float gain) {
  if (!(gain > 0.0f)) return 0;
  return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioBackend final : public IAudioBackend {
 public:
  ~SdlAudioBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string Name() const override { return "SDL2_mixer"; }

  VoiceId Start(const AudioClip& clip, bool loop, float gain) override {
    const VoiceId voice = clock_.Add(clip.length(), loop, gain);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return voice;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::Warning(std::string("SDL2_mixer has no free channel: ") + Mix_GetError());
      return voice;
    }
    Mix_Volume(channel, ChannelVolume(gain));
    channels_[voice] = channel;
    return voice;
  }

  void SetGain(VoiceId voice, float gain) override {
    if (auto* found = clock_.Find(voice)) found->gain = gain;
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ChannelVolume(gain));
  }

  void Pause(VoiceId voice) override {
    if (auto* found = clock_.Find(voice)) found->paused = true;
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
  }

  void Resume(VoiceId voice) override {
    if (auto* found = clock_.Find(voice)) found->paused = false;
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
  }

  void Stop(VoiceId voice) override {
    clock_.Remove(voice);
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    channels_.erase(voice);
  }

  void Advance(double realSeconds) override {
    clock_.Advance(realSeconds);
    // A channel whose clip has ended by the model's clock is given back, so it can be reused.
    for (auto it = channels_.begin(); it != channels_.end();) {
      if (!clock_.IsPlaying(it->first) && !(clock_.Find(it->first) && clock_.Find(it->first)->paused)) {
        Mix_HaltChannel(it->second);
        it = channels_.erase(it);
      } else {
        ++it;
      }
    }
  }

  double Position(VoiceId voice) const override { return clock_.Position(voice); }
  bool IsPlaying(VoiceId voice) const override { return clock_.IsPlaying(voice); }

  int ChannelOf(VoiceId voice) const {
    auto found = channels_.find(voice);
    return found == channels_.end() ? -1 : found->second;
  }

 private:
  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.filePath().empty()) return nullptr;
    auto found = chunks_.find(clip.filePath());
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath().c_str());
    if (!chunk) Log::Warning("SDL2_mixer cannot load '" + clip.file() + "': " + Mix_GetError());
    chunks_[clip.filePath()] = chunk;
    return chunk;
  }

  VoiceClock clock_;
  std::unordered_map<VoiceId, int> channels_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<IAudioBackend> CreateSdlAudioBackend(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = std::string("no audio device (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reason = std::string("no audio device (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  reason = std::string("SDL2_mixer on the '") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
           "' audio driver";
  return std::make_unique<SdlAudioBackend>();
}

int SdlChannelVolume(const IAudioBackend& backend, VoiceId voice) {
  const auto* sdl = dynamic_cast<const SdlAudioBackend*>(&backend);
  if (!sdl) return -1;
  const int channel = sdl->ChannelOf(voice);
  return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

}  // namespace Engine
