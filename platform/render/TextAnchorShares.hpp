#pragma once

#include "platform/render/DrawList.hpp"

namespace Engine {

// Where a line or block of text starts inside the room it is aligned in: 0 left/top, 0.5
// middle, 1 right/bottom. The window's text renderer and the headless layout estimate place
// text by the same rule.
inline float HorizontalShare(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

inline float VerticalShare(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace Engine
