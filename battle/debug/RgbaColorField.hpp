#pragma once

// Colours in content: {"r": 1, "g": 0, "b": 1, "a": 1} or [1, 0, 1, 1], channels from 0 to 1; a
// missing alpha is 1.

#include <nlohmann/json.hpp>

#include "app_core/display/RgbaColor.hpp"
#include "platform/content/FieldReader.hpp"

namespace Engine {

template <>
struct FieldCodec<Vantorel::RgbaColor> {
  static void Read(const nlohmann::json& value, Vantorel::RgbaColor& out, const FieldScope& scope) {
    static const char* const keys[] = {"r", "g", "b", "a"};
    float parts[4] = {0, 0, 0, 1};
    Detail::ReadComponents(value, scope, parts, 3, 4, keys);
    out = Vantorel::RgbaColor{parts[0], parts[1], parts[2], parts[3]};
  }
};

}  // namespace Engine
