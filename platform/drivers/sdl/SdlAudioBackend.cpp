/*
 * Plays voices on SDL2_mixer channels while a VoiceClock keeps their positions. Start adds a voice
 * to the clock first and then tries to give it a channel, so a voice that gets no sound still has
 * a position. ChunkOf finds or loads the clip's chunk and, for another pitch, a resampled copy
 * from a limited cache. Advance moves the clock and halts the channels of voices that have ended
 * by it. CreateSdlAudioBackend opens the device, and the back-end's destructor closes it.
 */
#include "platform/drivers/sdl/SdlAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/PitchResampler.hpp"
#include "platform/audio/VoiceClock.hpp"
#include "platform/log/Log.hpp"

namespace Engine {
namespace {

// How many sounds can be mixed at once. With all 32 busy, a further voice is timed by the clock
// but not heard.
constexpr int kChannels = 32;
// Resampled copies of clips kept for reuse; beyond this the least recently started that no
// channel plays are freed.
constexpr size_t kPitchedCacheBytes = 64u << 20;

// Written as a negated comparison so that NaN also gives 0. A negative result must not get out, as
// Mix_Volume takes it as a query. With MIX_MAX_VOLUME at 128, a gain of 0.5 gives 64, 0.3 gives 38
// (from 38.4) and 2.0 is capped to 128.
int ChannelVolume(float gain) {
  if (!(gain > 0.0f)) return 0;
  return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioBackend final : public IAudioBackend {
 public:
  ~SdlAudioBackend() override {
    // Channels are halted first because they read from the chunks freed next. Freeing a resampled
    // chunk leaves its sample buffer alone; that belongs to the vector in Pitched.
    Mix_HaltChannel(-1);
    for (auto& [key, pitched] : pitched_) Mix_FreeChunk(pitched.chunk);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string Name() const override { return "SDL2_mixer"; }

  VoiceId Start(const AudioClip& clip, bool loop, float gain, float pitch) override {
    const int step = PitchResampler::PitchStep(pitch);
    const VoiceId voice = clock_.Add(clip.length(), loop, gain, PitchResampler::RateOfStep(step));
    Mix_Chunk* chunk = ChunkOf(clip, step);
    if (!chunk) return voice;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::Warning(std::string("SDL2_mixer has no free channel: ") + Mix_GetError());
      return voice;
    }
    // A channel keeps the volume of whatever it played before, so it is set on each start, once
    // the channel number is known.
    Mix_Volume(channel, ChannelVolume(gain));
    channels_[voice] = channel;
    chunkOfVoice_[voice] = chunk;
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
    chunkOfVoice_.erase(voice);
  }

  void Advance(double realSeconds) override {
    clock_.Advance(realSeconds);
    // A channel whose clip has ended by the model's clock is given back, so it can be reused.
    for (auto it = channels_.begin(); it != channels_.end();) {
      // A paused voice keeps its channel even when IsPlaying is false, so that Resume can carry
      // on. The chunk entry is erased first because its key is read through the iterator that the
      // next erase invalidates.
      if (!clock_.IsPlaying(it->first) && !(clock_.Find(it->first) && clock_.Find(it->first)->paused)) {
        Mix_HaltChannel(it->second);
        chunkOfVoice_.erase(it->first);
        it = channels_.erase(it);
      } else {
        ++it;
      }
    }
  }

  double Position(VoiceId voice) const override { return clock_.Position(voice); }
  bool IsPlaying(VoiceId voice) const override { return clock_.IsPlaying(voice); }

  // Callers must check for -1 before passing the result on: SDL2_mixer takes channel -1 as all
  // channels, so pausing one silent voice would pause every sound.
  int ChannelOf(VoiceId voice) const {
    auto found = channels_.find(voice);
    return found == channels_.end() ? -1 : found->second;
  }

  // The bytes a voice's channel plays, or 0 for a voice that has none.
  std::uint32_t ChunkBytesOf(VoiceId voice) const {
    auto found = chunkOfVoice_.find(voice);
    return found == chunkOfVoice_.end() ? 0 : found->second->alen;
  }

 private:
  // Null means the voice stays silent. A failed load is stored as null too, so the file is not
  // tried again and the warning comes once per file.
  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.filePath().empty()) return nullptr;
    auto found = chunks_.find(clip.filePath());
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath().c_str());
    if (!chunk) Log::Warning("SDL2_mixer cannot load '" + clip.file() + "': " + Mix_GetError());
    chunks_[clip.filePath()] = chunk;
    return chunk;
  }

  // The clip at that pitch: the loaded chunk itself at normal speed, else a resampled copy of
  // it, made once per (file, pitch step) and kept.
  Mix_Chunk* ChunkOf(const AudioClip& clip, int step) {
    Mix_Chunk* original = ChunkOf(clip);
    if (!original || step == PitchResampler::kStepsPerUnit) return original;
    auto key = std::make_pair(clip.filePath(), step);
    if (auto found = pitched_.find(key); found != pitched_.end()) {
      found->second.lastUse = ++uses_;
      return found->second.chunk;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV has converted the chunk to the device's format, so the device's spec tells how
    // to read its bytes. The cast below holds only for 16-bit samples, two bytes each, hence alen
    // / 2.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels <= 0) {
      Log::Warning("SDL2_mixer plays '" + clip.file() + "' at its own pitch: the device's sample format is not 16-bit");
      return original;
    }
    Pitched made;
    made.samples = PitchResampler::Resample(
        std::span<const std::int16_t>(reinterpret_cast<const std::int16_t*>(original->abuf), original->alen / 2), channels,
        PitchResampler::RateOfStep(step));
    if (made.samples.empty()) return original;
    made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                   static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
    if (!made.chunk) return original;
    made.lastUse = ++uses_;
    pitchedBytes_ += made.samples.size() * sizeof(std::int16_t);
    Mix_Chunk* chunk = made.chunk;
    // Moving the vector keeps its heap buffer, so the chunk's pointer into the samples stays
    // valid. Copying it would leave the chunk pointing at freed memory.
    pitched_.emplace(std::move(key), std::move(made));
    TrimPitched();
    return chunk;
  }

  // Frees one copy per round, the one with the lowest lastUse among those no voice refers to. A
  // voice's reference lasts until Stop or Advance removes it. When each copy left is in use, the
  // total stays over the limit until a later call.
  void TrimPitched() {
    while (pitchedBytes_ > kPitchedCacheBytes) {
      auto oldest = pitched_.end();
      for (auto it = pitched_.begin(); it != pitched_.end(); ++it) {
        const bool playing = std::any_of(chunkOfVoice_.begin(), chunkOfVoice_.end(),
                                         [&](const auto& entry) { return entry.second == it->second.chunk; });
        if (!playing && (oldest == pitched_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
      }
      if (oldest == pitched_.end()) return;
      pitchedBytes_ -= oldest->second.samples.size() * sizeof(std::int16_t);
      Mix_FreeChunk(oldest->second.chunk);
      pitched_.erase(oldest);
    }
  }

  struct Pitched {
    std::vector<std::int16_t> samples;  // the chunk points into these
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastUse = 0;
  };

  VoiceClock clock_;
  // Holds only voices that got a channel; entries here and in chunkOfVoice_ are added and removed
  // together.
  std::unordered_map<VoiceId, int> channels_;
  std::unordered_map<VoiceId, Mix_Chunk*> chunkOfVoice_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::map<std::pair<std::string, int>, Pitched> pitched_;
  size_t pitchedBytes_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace

std::unique_ptr<IAudioBackend> CreateSdlAudioBackend(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = std::string("no audio device (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is taken before SDL is shut down, and the subsystem is released here because no
    // back-end exists whose destructor would do it.
    reason = std::string("no audio device (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  reason = std::string("SDL2_mixer on the '") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
           "' audio driver";
  return std::make_unique<SdlAudioBackend>();
}

std::uint32_t SdlVoiceBytes(const IAudioBackend& backend, VoiceId voice) {
  const auto* sdl = dynamic_cast<const SdlAudioBackend*>(&backend);
  return sdl ? sdl->ChunkBytesOf(voice) : 0;
}

int SdlChannelVolume(const IAudioBackend& backend, VoiceId voice) {
  const auto* sdl = dynamic_cast<const SdlAudioBackend*>(&backend);
  if (!sdl) return -1;
  const int channel = sdl->ChannelOf(voice);
  // A volume of -1 asks for the current value without changing it.
  return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

}  // namespace Engine
