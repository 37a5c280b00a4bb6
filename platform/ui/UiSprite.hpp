#pragma once

#include <string>

#include "platform/core/Rect.hpp"

namespace Engine {

class FieldReader;

// The sprite a UI graphic shows: the sprite asset's address, the image file it names (a path
// under the content root, what the draw list carries) and the part of that image it covers.
// An empty image draws a plain quad of the graphic's colour.
//
//   "sprite": {"address": "Icons/Coin", "image": "Art/coin.svg"}
struct UiSprite {
  std::string address;
  std::string image;
  Rect uv{0, 0, 1, 1};

  void Deserialize(const FieldReader& fields);
  bool operator==(const UiSprite&) const = default;
};

}  // namespace Engine
