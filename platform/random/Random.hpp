#pragma once

// Engine::Random: the engine's global generator (the engine's static Random class).
// Seeded from entropy at first use; InitState(seed) makes it reproducible (tests, fixed-seed
// simulations). Safe to call from any thread (one lock around the shared state).

namespace Engine {

class Random {
 public:
  Random() = delete;

  // Reseeds the global generator: the same seed gives the same sequence on every platform.
  static void InitState(int seed);

  // A float in [minInclusive, maxInclusive], both bounds included. When min > max the result
  // lies in [max, min].
  static float Range(float minInclusive, float maxInclusive);
  // An int in [minInclusive, maxExclusive); minInclusive when both are equal. When
  // minInclusive > maxExclusive the result lies in (maxExclusive, minInclusive], as the engine's.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [0, 1], both bounds included.
  static float value();
};

}  // namespace Engine
