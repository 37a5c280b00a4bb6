#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/drivers/sdl/SdlAudioBackend.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

// SDL's dummy audio driver opens without a sound card, so the real SDL2_mixer path runs on CI.
struct SdlAudio : ::testing::Test {
  SdlAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SdlAudio() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudio, APlayedClipReachesTheMixerChannelWithTheComputedGain) {
  Vantorel::Testing::EngineHost host;
  std::string reason;
  auto backend = Engine::CreateSdlAudioBackend(reason);
  ASSERT_NE(backend, nullptr) << reason;
  EXPECT_NE(reason.find("dummy"), std::string::npos) << reason;
  Engine::IAudioBackend& sdl = *backend;
  Engine::AudioSystem::Current()->SetBackend(std::move(backend));

  auto load = host.Content().LoadAssetAsync<Engine::AudioClip>("sounds/clips/bgm/bgm_lobby");
  host.StepFrame();
  auto mixer = Engine::AudioMixer::Make({{"BGM", "BGMVolume"}}, {{"Default", {}}});
  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  source->SetClip(load.GetResult());
  source->SetOutputAudioMixerGroup(mixer->FindGroup("BGM"));
  source->SetVolume(0.5f);
  source->Play();
  ASSERT_TRUE(source->isPlaying());

  // The voice of the source is the last one started: find it through the channel volumes.
  auto channelVolume = [&] {
    for (Engine::VoiceId voice = 1; voice < 16; ++voice)
      if (int volume = Engine::SdlChannelVolume(sdl, voice); volume >= 0) return volume;
    return -1;
  };
  EXPECT_EQ(channelVolume(), 64);  // 0.5 of 128
  mixer->SetFloat("BGMVolume", -6.0206f);
  host.StepFrame();
  EXPECT_EQ(channelVolume(), 32);  // 0.5 × 0.5
  source->Stop();
  EXPECT_EQ(channelVolume(), -1);
}

}  // namespace
