/*
 * Holds the timing and ease of an animated change and teaches the field reader to load them from
 * JSON, refusing negative times.
 */
#pragma once

#include "platform/content/FieldReader.hpp"
#include "platform/tween/Ease.hpp"

namespace Vantorel::View::Common {

// How one animated change runs: {"delayInSeconds": 0.2, "durationInSeconds": 0.5, "ease": "OutQuad"}.
struct TweenAnimation {
  // Left at their defaults, the values describe a linear change with no delay and zero duration.
  float delayInSeconds = 0.0f;
  float durationInSeconds = 0.0f;
  Engine::Ease ease = Engine::Ease::Linear;
};

}  // namespace Vantorel::View::Common

namespace Engine {

template <>
struct FieldCodec<Vantorel::View::Common::TweenAnimation> {
  static void Read(const nlohmann::json& value, Vantorel::View::Common::TweenAnimation& out, const FieldScope& scope) {
    FieldReader fields(value, scope.context, scope.where);
    fields.Read("delayInSeconds", out.delayInSeconds);
    fields.Read("durationInSeconds", out.durationInSeconds);
    fields.Read("ease", out.ease);
    // Zero passes, while a duration of -0.5 fails. The check comes after the reads, so out already
    // holds the refused values by then.
    if (out.delayInSeconds < 0 || out.durationInSeconds < 0) scope.Fail("delays and durations may not be negative");
  }
};

}  // namespace Engine
