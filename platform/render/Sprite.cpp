/*
 * Builds sprites, from content fields or straight from code, and gives the corners of their
 * rectangle around the pivot. Reading goes from the image path to the scale and pivot, then to the
 * world size and the uv part, which both draw on the optional pixel sizes. Make skips the checks
 * that Deserialize makes, so its caller has to pass usable values.
 */
#include "platform/render/Sprite.hpp"

#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"

namespace Engine {
namespace {

struct PixelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  void Deserialize(const FieldReader& fields) {
    fields.Read("x", x);
    fields.Read("y", y);
    fields.Read("width", width);
    fields.Read("height", height);
  }
};

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// The finite test is needed because infinity would pass the comparisons with 0.
bool Positive(Vector2 v) { return Finite(v) && v.x > 0 && v.y > 0; }

// The image beside the sprite file as a path under the content root. It must stay under the
// root: the back-end opens whatever path the draw list names.
std::string ImagePathBeside(const std::string& spritePath, const std::string& image, const FieldScope& scope) {
  if (image.empty()) scope.Fail("a sprite needs an image file");
  std::filesystem::path relative(image);
  if (relative.is_absolute() || relative.has_root_name()) scope.Fail("the image '" + image + "' must be a relative path");
  // Normalising first folds the inner steps, so a leading ".." is left only when the path climbs
  // out: for the sprite Art/Knight, "../a.png" becomes a.png, while "../../a.png" becomes ../a.png
  // and is refused.
  std::filesystem::path joined = (std::filesystem::path(spritePath).parent_path() / relative).lexically_normal();
  if (joined.empty() || *joined.begin() == "..") scope.Fail("the image '" + image + "' lies outside the content folder");
  return joined.generic_string();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Make(const std::string& image, Vector2 size, Vector2 pivot, Rect uv) {
  auto sprite = std::make_shared<Sprite>();
  sprite->image_ = image;  // interned: the table keeps a copy of its own
  sprite->size_ = size;
  sprite->pivot_ = pivot;
  sprite->uv_ = uv;
  return sprite;
}

std::array<Vector2, 4> Sprite::LocalCorners(bool flipX, bool flipY) const {
  // The pivot is the zero point: size (2, 1) with pivot (0.5, 0) gives left -1, right 1, bottom 0
  // and top 1.
  float left = -pivot_.x * size_.x;
  float right = (1.0f - pivot_.x) * size_.x;
  float bottom = -pivot_.y * size_.y;
  float top = (1.0f - pivot_.y) * size_.y;
  // Negating both edges mirrors about the pivot, not the middle: width 4 with pivot x 0.25 turns
  // -1 and 3 into 1 and -3. Each corner keeps its place in the array, so the uv part needs no
  // change.
  if (flipX) {
    left = -left;
    right = -right;
  }
  if (flipY) {
    bottom = -bottom;
    top = -top;
  }
  return {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}};
}

void Sprite::Deserialize(const FieldReader& fields) {
  std::string image;
  fields.Read("image", image);
  image_ = ImagePathBeside(path(), image, fields.Scope("image"));
  // A sprite without a database has no root folder to look in, so the file test is left out.
  if (ContentDatabase* content = database()) {
    if (!std::filesystem::is_regular_file(content->Root() / image_.str())) {
      fields.Scope("image").Fail("the image file '" + image_.str() + "' does not exist");
    }
  }

  fields.Read("pixelsPerUnit", pixelsPerUnit_);
  if (!std::isfinite(pixelsPerUnit_) || pixelsPerUnit_ <= 0) fields.Scope("pixelsPerUnit").Fail("must be above 0");
  fields.Read("pivot", pivot_);
  if (!Finite(pivot_)) fields.Scope("pivot").Fail("must be finite");

  std::optional<Vector2> imageSize;
  std::optional<PixelRect> rect;
  std::optional<Vector2> size;
  fields.Read("imageSize", imageSize);
  fields.Read("rect", rect);
  fields.Read("size", size);
  if (imageSize && !Positive(*imageSize)) fields.Scope("imageSize").Fail("needs a width and height above 0");
  // The uv division at the end dereferences imageSize whenever rect is set, so it depends on this
  // check.
  if (rect && !imageSize) fields.Scope("rect").Fail("a part of the image needs the image's size (\"imageSize\")");
  if (rect && !Positive({rect->width, rect->height})) fields.Scope("rect").Fail("needs a width and height above 0");
  if (size && !Positive(*size)) fields.Scope("size").Fail("needs a width and height above 0");

  Vector2 pixels = rect ? Vector2{rect->width, rect->height} : imageSize.value_or(Vector2{});
  // An explicit size wins over the pixel sizes. Otherwise a 64 by 64 rect at 64 pixels per unit
  // stands 1 by 1 in the world.
  if (size) {
    size_ = *size;
  } else if (imageSize) {
    size_ = pixels / pixelsPerUnit_;
  } else {
    fields.Scope("size").Fail("a sprite needs a size in world units (\"size\") or the image's size in pixels (\"imageSize\")");
  }
  if (rect) {
    // A 64 by 64 rect at (0, 128) in a 256 by 256 image gives (0, 0.5, 0.25, 0.25).
    uv_ = {rect->x / imageSize->x, rect->y / imageSize->y, rect->width / imageSize->x, rect->height / imageSize->y};
  }
}

}  // namespace Engine

