#pragma once

// Engine::Math: the rounding and interpolation helpers that the game's numbers rely on, with the
// exact semantics of .NET's Math.Round and the engine's Mathf (float arithmetic stays float).
//
//   Math::RoundHalfToEven(2.5)        -> 2.0    (Math.Round default: banker's rounding)
//   Math::RoundHalfToEven(0.125, 2)   -> 0.12   (Math.Round(value, digits), .NET's algorithm)
//   Math::RoundToInt(2.5f)            -> 2      (Mathf.RoundToInt)
//
// Conversions to integers saturate at the type's limits and read NaN as 0 (C# leaves these
// cases unspecified; C++ would make them undefined behaviour).

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class Math {
 public:
  Math() = delete;

  // Math.Round(double): to the nearest integer, halves to the even neighbour; keeps the sign of
  // zero (-0.5 gives -0.0, which compares equal to 0). NaN and infinities come back unchanged.
  static double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;  // exact for every double
    double result = floor;
    if (diff > 0.5) {
      result = floor + 1.0;
    } else if (diff == 0.5) {
      result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    if (result == 0.0) result = std::copysign(0.0, value);
    return result;
  }

  // Math.Round(double, int digits) with digits in [0, 15] (else std::out_of_range, as .NET's
  // ArgumentOutOfRangeException): value x 10^digits, rounded half to even, / 10^digits; values of
  // magnitude 1e16 or more come back unchanged. As in .NET, Round(1.005, 2) is 1.0
  // and Round(2.675, 2) is 2.68 (the product is computed in double first).
  static double RoundHalfToEven(double value, int digits) {
    if (digits < 0 || digits > 15) {
      throw std::out_of_range("Math::RoundHalfToEven: digits must be between 0 and 15");
    }
    if (std::fabs(value) < 1e16) {
      const double power10 = kPowersOf10[digits];
      value *= power10;
      value = RoundHalfToEven(value);
      value /= power10;
    }
    return value;
  }

  // Mathf.RoundToInt: half to even, in float.
  static int RoundToInt(float value) { return SaturateToInt(RoundHalfToEven(static_cast<double>(value))); }
  // Mathf.FloorToInt / Mathf.CeilToInt.
  static int FloorToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value))); }
  static int CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }

  // (long)value in C#: toward zero; saturates, NaN gives 0.
  static std::int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
  }
  // (int)value in C#: toward zero; saturates, NaN gives 0.
  static int TruncateToInt(double value) { return SaturateToInt(std::trunc(value)); }

  // Mathf.Clamp: min when value < min, max when value > max (min is checked first, no swap).
  template <class T>
  static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // Mathf.Lerp: t clamped to [0, 1]; LerpUnclamped does not clamp.
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Mathf.InverseLerp: where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
  }

  // Mathf.Approximately: |a - b| < max(1e-6 * max(|a|, |b|), FLT_EPSILON * 8).
  static bool Approximately(float a, float b) {
    const float largest = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(0.000001f * largest, FLT_EPSILON * 8.0f);
  }

 private:
  static int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
  }

  static constexpr double kPowersOf10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
};

}  // namespace Engine
