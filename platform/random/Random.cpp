/*
 * Shares one random generator between all threads. Each public method locks the mutex in Global()
 * and then draws through Get(), which creates the generator if InitState has not. The mutex is not
 * recursive, so these methods must not call one another while holding it.
 */
#include "platform/random/Random.hpp"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/random/SystemRandom.hpp"

namespace Engine {
namespace {

struct GlobalGenerator {
  std::mutex mutex;
  std::optional<SystemRandom> generator;  // made from entropy at first use

  // The caller must hold mutex, since the first call constructs the generator.
  SystemRandom& Get() {
    if (!generator) generator.emplace();
    return *generator;
  }
};

GlobalGenerator& Global() {
  static GlobalGenerator global;
  return global;
}

// [0, 1] inclusive: 24 random bits over 2^24 - 1, so both 0 and 1 occur.
double UnitInclusive(SystemRandom& generator) {
  const std::uint64_t bits = generator.NextUInt64() >> 40U;
  return static_cast<double>(bits) / 16777215.0;
}

}  // namespace

void Random::InitState(int seed) {
  auto& global = Global();
  std::lock_guard lock(global.mutex);
  global.generator.emplace(seed);
}

float Random::Range(float minInclusive, float maxInclusive) {
  auto& global = Global();
  std::lock_guard lock(global.mutex);
  const double t = UnitInclusive(global.Get());
  const double a = minInclusive;
  const double b = maxInclusive;
  double result = a + (b - a) * t;
  // Guards against rounding past a bound; clamp needs its limits ordered, hence min and max for
  // swapped arguments.
  result = std::clamp(result, std::min(a, b), std::max(a, b));
  return static_cast<float>(result);
}

int Random::Range(int minInclusive, int maxExclusive) {
  auto& global = Global();
  std::lock_guard lock(global.mutex);
  if (minInclusive == maxExclusive) return minInclusive;
  if (minInclusive < maxExclusive) return global.Get().Next(minInclusive, maxExclusive);
  // Swapped bounds: (maxExclusive, minInclusive], the mirror image of [maxExclusive, minInclusive).
  const int mirrored = global.Get().Next(maxExclusive, minInclusive);
  // Range(5, 2) draws 2 to 4 and returns 7 minus that, so 5 to 3. The sum is 64-bit because two
  // large bounds overflow int.
  return static_cast<int>(static_cast<std::int64_t>(maxExclusive) + minInclusive - mirrored);
}

float Random::value() {
  auto& global = Global();
  std::lock_guard lock(global.mutex);
  return static_cast<float>(UnitInclusive(global.Get()));
}

}  // namespace Engine
