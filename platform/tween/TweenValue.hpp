#pragma once

#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"

namespace Engine {

// Interpolation without clamping, so that overshooting eases (OutBack) carry the value past
// its target. Written as from * (1 - t) + to * t so that t = 0 and t = 1 give the end values
// exactly, with no rounding left over.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from * (1.0f - t) + to * t;
}

inline double LerpUnclamped(double from, double to, float t) { return from * (1.0 - t) + to * t; }

inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}

}  // namespace Engine
