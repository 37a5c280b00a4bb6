#pragma once

#include "platform/text/EnumNames.hpp"

namespace Engine {

// The shape of a tween's progress: maps linear time 0..1 to eased progress (0 at 0, 1 at 1).
// OutBack overshoots past 1 before it settles, so eased values may leave the from..to range.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutCubic, InOutCubic, OutExpo };
ENGINE_ENUM_NAMES(Ease, {Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
                  {Ease::InOutQuad, "InOutQuad"}, {Ease::OutBack, "OutBack"}, {Ease::OutCubic, "OutCubic"},
                  {Ease::InOutCubic, "InOutCubic"}, {Ease::OutExpo, "OutExpo"});

// A tween's ease when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// OutBack's overshoot amount (about 10 % past the target).
inline constexpr float kOutBackOvershoot = 1.70158f;

// Eased progress at linear progress t; t is clamped to 0..1 first.
float EaseValue(Ease ease, float t);

}  // namespace Engine
