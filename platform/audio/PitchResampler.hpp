#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A voice's pitch as the back-ends play it: the clip runs `pitch` times as fast, and as many
// times higher. Pitches are played in steps of 0.01 (so a random pitch per start reuses a few
// resampled copies of a clip) between 0.1 and 3; below 0.1 (0 and negative included, which
// would stand still or run backwards) it plays at 0.1, a value that is not a number at 1.
class PitchResampler {
 public:
  static constexpr float kMinimumPitch = 0.1f;
  static constexpr float kMaximumPitch = 3.0f;
  static constexpr int kStepsPerUnit = 100;

  // The pitch in hundredths, after the limits above: 100 for normal speed.
  static int PitchStep(float pitch);
  static double RateOfStep(int step) { return static_cast<double>(step) / kStepsPerUnit; }

  // Interleaved 16-bit frames of `channels` channels played at `rate` times the speed: output
  // frame i is the input at frame i × rate, interpolated linearly between its neighbours, up to
  // and including the last input frame. A rate of 1 gives the input back; no input, no output.
  static std::vector<std::int16_t> Resample(std::span<const std::int16_t> interleaved, int channels, double rate);
};

}  // namespace Engine
