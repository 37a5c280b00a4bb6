#pragma once

// Engine::SystemRandom: a seedable generator with the shape of .NET's System.Random.
//
// The sequence is our own (xoshiro256** seeded through splitmix64), not .NET's; it is the same for
// a given seed on every platform and compiler, because every step is written out here (no
// std::uniform_*_distribution, whose output is implementation-defined).

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

class SystemRandom {
 public:
  // Seeded from the system's entropy (std::random_device), never from a fixed constant.
  SystemRandom();
  // The same seed gives the same sequence everywhere.
  explicit SystemRandom(int seed);

  // A number in [0, 2^31 - 1), i.e. 0 .. 2147483646.
  int Next();
  // A number in [0, maxExclusive); 0 when maxExclusive is 0. Throws std::out_of_range when
  // maxExclusive < 0 (.NET's ArgumentOutOfRangeException).
  int Next(int maxExclusive);
  // A number in [minInclusive, maxExclusive); minInclusive when both are equal. Throws
  // std::out_of_range when minInclusive > maxExclusive.
  int Next(int minInclusive, int maxExclusive);
  // A number in [0, 1).
  double NextDouble();
  // A number in [0, 1).
  float NextSingle();
  // Fills the bytes with random values.
  void NextBytes(std::span<std::uint8_t> bytes);

  // The raw 64-bit output of the generator.
  std::uint64_t NextUInt64();

 private:
  void Seed(std::uint64_t seed);
  // Uniform in [0, range) for range >= 1, without bias.
  std::uint32_t NextBelow(std::uint32_t range);

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace Engine
