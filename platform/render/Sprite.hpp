#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/Asset.hpp"
#include "platform/core/Rect.hpp"
#include "platform/core/Vector.hpp"
#include "platform/text/InternedString.hpp"

namespace Engine {

// A picture to draw in the world: (part of) an image file and how big it stands in world units.
// The image file sits beside the sprite's own file. Its size in world units is `size` when
// given, otherwise the pixel size of the drawn part over pixelsPerUnit. Only the part `rect`
// (pixels from the image's lower-left corner) is drawn when given, which needs `imageSize`.
//
//   {"$type": "Sprite", "image": "Knight.svg", "size": [1, 1], "pivot": [0.5, 0]}
//   {"$type": "Sprite", "image": "Sheet.png", "imageSize": [256, 256],
//    "rect": {"x": 0, "y": 128, "width": 64, "height": 64}, "pixelsPerUnit": 64}
class Sprite final : public Asset {
 public:
  Sprite() = default;

  // A sprite made in code (tests, tools): `image` is already a path under the content root.
  static std::shared_ptr<Sprite> Make(const std::string& image, Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                                      Rect uv = {0, 0, 1, 1});

  // The image file under the content root, with '/' separators.
  const std::string& image() const { return image_.str(); }
  // The same path interned, as draw commands carry it.
  InternedString imagePath() const { return image_; }
  // Width and height in world units.
  Vector2 size() const { return size_; }
  // The point of the sprite that sits on its object's position, 0..1 from the lower-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The drawn part of the image in 0..1 of its width and height.
  Rect uv() const { return uv_; }

  // The four corners in the object's space, counter-clockwise from the one the image's
  // lower-left corner goes to; a flip mirrors them about the pivot.
  std::array<Vector2, 4> LocalCorners(bool flipX, bool flipY) const;

  void Deserialize(const FieldReader& fields) override;

 private:
  InternedString image_;
  Vector2 size_{1, 1};
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace Engine

