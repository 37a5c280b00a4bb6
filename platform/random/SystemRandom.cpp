/*
 * Produces repeatable pseudo-random numbers from four 64-bit words of state. Seed fills the words
 * from one number, NextUInt64 advances them, and the other draws are derived from its output.
 * Changing how many outputs a method consumes, or which bits it takes, changes the sequence that
 * existing seeds give.
 */
#include "platform/random/SystemRandom.hpp"

#include <chrono>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

// Advances state by a fixed odd step and scrambles a copy, so even neighbouring seeds such as 0
// and 1 fill state_ with very different words.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

std::uint64_t RotateLeft(std::uint64_t x, unsigned k) { return (x << k) | (x >> (64U - k)); }

std::uint64_t EntropySeed() {
  std::uint64_t seed = 0;
  try {
    std::random_device device;
    seed = (static_cast<std::uint64_t>(device()) << 32U) ^ static_cast<std::uint64_t>(device());
  } catch (const std::exception&) {
    // No entropy device: fall through to the clock and an address, still never a constant.
  }
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::uint64_t local = 0;
  seed ^= now ^ (reinterpret_cast<std::uintptr_t>(&local) * 0x9E3779B97F4A7C15ULL);
  return seed;
}

}  // namespace

SystemRandom::SystemRandom() { Seed(EntropySeed()); }

SystemRandom::SystemRandom(int seed) {
  Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

void SystemRandom::Seed(std::uint64_t seed) {
  std::uint64_t mixer = seed;
  for (auto& word : state_) word = SplitMix64(mixer);
  // All-zero words would stay zero forever, because the update uses only xor, shift and rotation.
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // never all zero
}

std::uint64_t SystemRandom::NextUInt64() {
  // xoshiro256** 1.0 (Blackman and Vigna, public domain algorithm).
  const std::uint64_t result = RotateLeft(state_[1] * 5U, 7U) * 9U;
  const std::uint64_t t = state_[1] << 17U;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45U);
  return result;
}

std::uint32_t SystemRandom::NextBelow(std::uint32_t range) {
  // Lemire's multiply-and-reject: unbiased and deterministic.
  std::uint64_t product = (NextUInt64() >> 32U) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    // Equals 2^32 mod range, the count of surplus draws that would favour some results. For range
    // 3 it is 1, so only a draw with low = 0 is repeated, leaving 4294967295 draws, which divide
    // evenly by 3.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (low < threshold) {
      product = (NextUInt64() >> 32U) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

int SystemRandom::Next() {
  while (true) {
    const auto value = static_cast<std::uint32_t>(NextUInt64() >> 33U);  // [0, 2^31)
    // Redraws the one value outside the promised range, rather than folding it onto another and
    // favouring that.
    if (value != 0x7FFFFFFFU) return static_cast<int>(value);
  }
}

int SystemRandom::Next(int maxExclusive) {
  if (maxExclusive < 0) throw std::out_of_range("SystemRandom::Next: maxExclusive must not be negative");
  // A single possible result is returned without advancing the generator.
  if (maxExclusive <= 1) return 0;
  return static_cast<int>(NextBelow(static_cast<std::uint32_t>(maxExclusive)));
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) {
    throw std::out_of_range("SystemRandom::Next: minInclusive must not be greater than maxExclusive");
  }
  // Unsigned arithmetic holds spans that overflow int: from -2000000000 to 2000000000 the range is
  // 4000000000. The addition below wraps back the same way.
  const std::uint32_t range = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
  if (range <= 1) return minInclusive;
  const std::uint32_t offset = NextBelow(range);
  return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + offset);
}

double SystemRandom::NextDouble() {
  return static_cast<double>(NextUInt64() >> 11U) * (1.0 / 9007199254740992.0);  // 53 bits / 2^53
}

float SystemRandom::NextSingle() {
  return static_cast<float>(NextUInt64() >> 40U) * (1.0f / 16777216.0f);  // 24 bits / 2^24
}

void SystemRandom::NextBytes(std::span<std::uint8_t> bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Bytes are taken lowest first by shifting, so the result doesn't depend on the machine's byte
    // order. Ten bytes use two outputs and drop the last six bytes of the second.
    std::uint64_t value = NextUInt64();
    for (int k = 0; k < 8 && i < bytes.size(); ++k, ++i) {
      bytes[i] = static_cast<std::uint8_t>(value);
      value >>= 8U;
    }
  }
}

}  // namespace Engine
