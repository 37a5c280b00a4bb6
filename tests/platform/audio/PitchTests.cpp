// A sound's pitch: the resampled samples the SDL back-end plays, and the play position both
// back-ends keep, which runs at the pitched rate.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/PitchResampler.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Engine::PitchResampler;
using Samples = std::vector<std::int16_t>;

TEST(PitchResampler, PitchesArePlayedInHundredthsWithinTheirLimits) {
  struct Case {
    float pitch;
    int step;
  };
  const Case cases[] = {{1.0f, 100},  {2.0f, 200},  {0.5f, 50},  {1.234f, 123}, {1.236f, 124}, {3.0f, 300},
                        {7.0f, 300},  {0.1f, 10},   {0.01f, 10}, {0.0f, 10},    {-1.0f, 10},
                        {std::numeric_limits<float>::quiet_NaN(), 100}, {std::numeric_limits<float>::infinity(), 300}};
  for (const Case& c : cases) EXPECT_EQ(PitchResampler::PitchStep(c.pitch), c.step) << c.pitch;
}

TEST(PitchResampler, ResamplingSpeedsTheClipUpOrDownPerChannelWithLinearSteps) {
  // Two channels: a ramp on the left, a falling ramp on the right.
  const Samples stereo{0, 0, 100, -100, 200, -200, 300, -300, 400, -400};
  struct Case {
    double rate;
    Samples expected;
  };
  const Case cases[] = {
      {1.0, stereo},
      // Twice as fast: every other frame, the last one included.
      {2.0, {0, 0, 200, -200, 400, -400}},
      // Half as fast: a frame between each two, the last one the input's last.
      {0.5, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250, -250, 300, -300, 350, -350, 400, -400}},
      // 1.5: frames 0, 1.5, 3 of the input.
      {1.5, {0, 0, 150, -150, 300, -300}},
  };
  for (const Case& c : cases) EXPECT_EQ(PitchResampler::Resample(stereo, 2, c.rate), c.expected) << c.rate;

  EXPECT_TRUE(PitchResampler::Resample(Samples{}, 2, 2.0).empty());
  EXPECT_TRUE(PitchResampler::Resample(stereo, 0, 2.0).empty());
  EXPECT_TRUE(PitchResampler::Resample(stereo, 2, 0.0).empty());
  // A half frame at the end is no frame.
  EXPECT_EQ(PitchResampler::Resample(Samples{7, 8, 9}, 2, 1.0), (Samples{7, 8}));
  // Loud samples stay inside 16 bits.
  EXPECT_EQ(PitchResampler::Resample(Samples{32767, -32767, -32768}, 1, 0.5), (Samples{32767, 0, -32767, -32768, -32768}));
}

TEST(PitchResampler, ASineResampledAtPitchTwoHasTwiceItsFrequency) {
  Samples sine(4800);
  for (size_t i = 0; i < sine.size(); ++i) sine[i] = static_cast<std::int16_t>(std::lround(10000 * std::sin(i * 2 * M_PI / 48)));
  const Samples higher = PitchResampler::Resample(sine, 1, 2.0);
  ASSERT_EQ(higher.size(), 2400U);
  auto crossings = [](const Samples& s) {
    int count = 0;
    for (size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0) != (s[i] < 0);
    return count;
  };
  // The same number of periods in half the samples.
  EXPECT_NEAR(crossings(higher), crossings(sine), 2);
}

TEST(PitchOfASource, ThePlayPositionRunsAtThePitchAndTheClipEndsSoonerOrLater) {
  Vantorel::Testing::EngineHost host;
  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  // Just under a second, so no frame ends exactly on the clip's end.
  source->SetClip(Engine::AudioClip::Make(0.993f));
  struct Case {
    float pitch;
    int framesToEnd;  // of 0.05 s
  };
  for (const Case c : {Case{1.0f, 20}, Case{2.0f, 10}, Case{0.5f, 40}, Case{-3.0f, 199}}) {
    SCOPED_TRACE(c.pitch);
    source->SetPitch(c.pitch);
    source->Play();
    host.StepFrames(1, 0.05);
    EXPECT_NEAR(source->time(), 0.05f * PitchResampler::RateOfStep(PitchResampler::PitchStep(c.pitch)), 1e-4);
    host.StepFrames(c.framesToEnd - 2, 0.05);
    EXPECT_TRUE(source->isPlaying());
    host.StepFrames(1, 0.05);
    EXPECT_FALSE(source->isPlaying());
  }
  // A change while playing is heard from the next start.
  source->SetPitch(1.0f);
  source->Play();
  source->SetPitch(2.0f);
  host.StepFrames(2, 0.05);
  EXPECT_NEAR(source->time(), 0.1f, 1e-4);
}

}  // namespace
