#pragma once

#include "platform/content/Asset.hpp"

namespace Engine {

// A look of a font (outline, shadow, glow) for rich text. Its name carries the font's name and
// the look's, "DejaVuSans SDF Outline", so the same look can be found for another font.
//   {"$type": "FontMaterial", "address": "Fonts/DejaVuSans SDF Outline", "name": "DejaVuSans SDF Outline"}
class FontMaterial final : public Asset {};

}  // namespace Engine
