/*
 * Plays real clips through the SDL audio back-end on a dummy device and checks what reaches its
 * voices. One test follows the volume from a source through its mixer group to the channel; the
 * other starts voices on the back-end itself and compares their data sizes and clocks at different
 * pitches. Both create the engine host first, give the back-end to the audio system, and step a
 * frame before they use the loaded clip.
 */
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
  // SDL reads this variable when it opens audio, so it must be set before a test creates the
  // back-end.
  SdlAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SdlAudio() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudio, APlayedClipReachesTheMixerChannelWithTheComputedGain) {
  Vantorel::Testing::EngineHost host;
  std::string reason;
  auto backend = Engine::CreateSdlAudioBackend(reason);
  ASSERT_NE(backend, nullptr) << reason;
  // The reason is filled on success too and names the driver that was opened.
  EXPECT_NE(reason.find("dummy"), std::string::npos) << reason;
  // Taken before the move: `backend` is empty afterwards, while the object itself stays where it
  // is under its new owner.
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
    // A negative volume means that the id has no playing channel. Only one sound plays here, so
    // the first id that answers is the right one.
    for (Engine::VoiceId voice = 1; voice < 16; ++voice)
      if (int volume = Engine::SdlChannelVolume(sdl, voice); volume >= 0) return volume;
    return -1;
  };
  EXPECT_EQ(channelVolume(), 64);  // 0.5 of 128
  // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5. The playing channel is checked after the
  // next frame has been stepped.
  mixer->SetFloat("BGMVolume", -6.0206f);
  host.StepFrame();
  EXPECT_EQ(channelVolume(), 32);  // 0.5 × 0.5
  source->Stop();
  EXPECT_EQ(channelVolume(), -1);
}

TEST_F(SdlAudio, APitchedSoundPlaysAResampledCopyOfItsClipAndEndsByThePitchedClock) {
  Vantorel::Testing::EngineHost host;
  std::string reason;
  auto backend = Engine::CreateSdlAudioBackend(reason);
  ASSERT_NE(backend, nullptr) << reason;
  Engine::IAudioBackend& sdl = *backend;
  Engine::AudioSystem::Current()->SetBackend(std::move(backend));
  auto load = host.Content().LoadAssetAsync<Engine::AudioClip>("sounds/clips/sfx/sfx_button_click");
  host.StepFrame();
  ASSERT_TRUE(load.IsCompleted());
  const auto clip = load.GetResult();

  const Engine::VoiceId normal = sdl.Start(*clip, false, 1.0f, 1.0f);
  const Engine::VoiceId higher = sdl.Start(*clip, false, 1.0f, 2.0f);
  const Engine::VoiceId lower = sdl.Start(*clip, false, 1.0f, 0.5f);
  const Engine::VoiceId again = sdl.Start(*clip, false, 1.0f, 2.001f);  // the same step of 0.01
  const double bytes = Engine::SdlVoiceBytes(sdl, normal);
  ASSERT_GT(bytes, 1000);
  // Twice the pitch needs half the samples, and half the pitch twice as many. The clip's size,
  // checked above, keeps rounding to whole samples small against the tolerance.
  EXPECT_NEAR(Engine::SdlVoiceBytes(sdl, higher) / bytes, 0.5, 0.01);
  EXPECT_NEAR(Engine::SdlVoiceBytes(sdl, lower) / bytes, 2.0, 0.01);
  EXPECT_EQ(Engine::SdlVoiceBytes(sdl, again), Engine::SdlVoiceBytes(sdl, higher));

  // The clock runs at the pitch: the higher voice ends at half the clip's length, as heard.
  sdl.Advance(clip->length() * 0.51);
  // After 0.51 of the length, the higher voice has covered 1.02 of the clip and ended, the normal
  // one 0.51 and the lower one 0.255.
  EXPECT_FALSE(sdl.IsPlaying(higher));
  EXPECT_TRUE(sdl.IsPlaying(normal));
  EXPECT_NEAR(sdl.Position(lower), clip->length() * 0.51 * 0.5, 1e-6);
  for (Engine::VoiceId voice : {normal, higher, lower, again}) sdl.Stop(voice);
}

}  // namespace
