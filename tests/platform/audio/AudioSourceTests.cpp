/*
 * Checks an audio source's play position and its gain through a mixer while frames of a fixed
 * length are stepped. Clips are made from a length alone, so an expected position is simply frames
 * times step. The fixture declares the host before the source, so the engine is up when the
 * source's game object is created.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;
using Vantorel::Testing::EngineHost;

struct AudioSourceTest : ::testing::Test {
  EngineHost host;
  AudioSource* source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();

  // "Quiet" names only the BGM group, so a transition to it leaves SFX at 0 dB.
  static std::shared_ptr<AudioMixer> Mixer() {
    return AudioMixer::Make({{"BGM", "BGMVolume"}, {"SFX", "SFXVolume"}},
                            {{"Default", {{"BGM", 0.0f}, {"SFX", 0.0f}}}, {"Quiet", {{"BGM", -20.0f}}}});
  }
};

TEST_F(AudioSourceTest, PlayPositionFollowsRealTimeAndAClipEndsAtItsLength) {
  source->SetClip(AudioClip::Make(0.5f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  host.StepFrames(6, 0.05);
  EXPECT_NEAR(source->time(), 0.3f, 1e-4);
  // Pausing keeps the position; the game's time scale never touches it.
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Engine::Time::SetTimeScale(0.0f);
  host.StepFrames(10, 0.05);
  EXPECT_NEAR(source->time(), 0.3f, 1e-4);
  source->UnPause();
  // Play goes on from the paused 0.3 s: 0.3 + 3 × 0.05 = 0.45, although the time scale is still 0.
  host.StepFrames(3, 0.05);
  EXPECT_NEAR(source->time(), 0.45f, 1e-4);
  // This passes the clip's end at 0.5 s. Playing stops and the position falls back to 0 instead of
  // resting at the length.
  host.StepFrames(2, 0.05);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndStopOrDisableEndsIt) {
  source->SetClip(AudioClip::Make(0.2f));
  source->SetLoop(true);
  source->Play();
  // 5 × 0.05 = 0.25 s is one full lap of 0.2 s and 0.05 s of the next.
  host.StepFrames(5, 0.05);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.05f, 1e-4);
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GainIsSourceVolumeTimesTheGroupLevelAndSnapshot) {
  auto mixer = Mixer();
  source->SetClip(AudioClip::Make(10.0f));
  source->SetOutputAudioMixerGroup(mixer->FindGroup("BGM"));
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.5f);

  ASSERT_TRUE(mixer->SetFloat("BGMVolume", -6.0f));
  EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 1.0f));
  host.StepFrame();
  // -6 dB is a factor of 10^(-6/20), about 0.501187, on top of the source's own volume of 0.5.
  EXPECT_NEAR(source->EffectiveGain(), 0.5f * 0.501187f, 1e-5);

  // A snapshot transition moves the group's level over real seconds.
  mixer->FindSnapshot("Quiet")->TransitionTo(1.0f);
  EXPECT_EQ(mixer->targetSnapshotName(), "Quiet");
  // The snapshot's level adds to the -6 dB set above: halfway through the second it is -6 - 10 =
  // -16, and at the end -6 - 20 = -26.
  host.StepFrames(30, 1.0 / 60);
  EXPECT_NEAR(mixer->FindGroup("BGM")->LevelDb(), -16.0f, 0.1f);
  host.StepFrames(40, 1.0 / 60);
  EXPECT_NEAR(mixer->FindGroup("BGM")->LevelDb(), -26.0f, 1e-4);
  EXPECT_NEAR(mixer->FindGroup("SFX")->LevelDb(), 0.0f, 1e-4);

  EXPECT_NEAR(source->EffectiveGain(), 0.5f * Engine::DecibelsToGain(-26.0f), 1e-6);
  // -80 dB counts as silence: the gain is exactly 0, where the plain formula would give 0.0001.
  EXPECT_EQ(Engine::DecibelsToGain(-80.0f), 0.0f);
}

TEST_F(AudioSourceTest, SourcePlaysNothingWithoutAClip) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
