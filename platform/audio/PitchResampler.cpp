/*
 * Turns a pitch into a whole step, and stretches or squeezes 16-bit samples by a rate.
 */
#include "platform/audio/PitchResampler.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

int PitchResampler::PitchStep(float pitch) {
  if (std::isnan(pitch)) return kStepsPerUnit;
  const float limited = std::clamp(pitch, kMinimumPitch, kMaximumPitch);
  return static_cast<int>(std::lround(limited * kStepsPerUnit));
}

std::vector<std::int16_t> PitchResampler::Resample(std::span<const std::int16_t> interleaved, int channels,
                                                   double rate) {
  // Written as !(rate > 0.0) so that NaN is refused along with zero and negative rates.
  if (channels <= 0 || !(rate > 0.0) || !std::isfinite(rate)) return {};
  const size_t frames = interleaved.size() / static_cast<size_t>(channels);
  if (frames == 0) return {};
  if (rate == 1.0) return {interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(frames * channels)};
  const size_t last = frames - 1;
  // With 5 frames at rate 1.5, last is 4 and floor(4 / 1.5) + 1 gives 3 output frames, read at 0,
  // 1.5 and 3.
  const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(last) / rate)) + 1;
  std::vector<std::int16_t> out(outFrames * static_cast<size_t>(channels));
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * rate;
    const size_t before = std::min(static_cast<size_t>(at), last);
    const size_t after = std::min(before + 1, last);
    const double share = at - static_cast<double>(before);
    for (int c = 0; c < channels; ++c) {
      const double a = interleaved[before * channels + c];
      const double b = interleaved[after * channels + c];
      // Either share is below 1 or both neighbours are the last frame, so the result stays between
      // two input samples and fits 16 bits.
      out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
    }
  }
  return out;
}

}  // namespace Engine
