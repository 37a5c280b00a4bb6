#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <optional>

#include "platform/drivers/sdl/SdlTextRenderer.hpp"
#include "platform/drivers/sdl/SdlTextureCache.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

// Rasterises a frame's draw list into an SDL renderer: upright quads as copies of their image
// (or filled rectangles), turned, skewed or flipped ones through SDL_RenderGeometry (tinted,
// images or solid colour), text through SdlTextRenderer, each cut by its clip rect. The draw
// list's origin is the lower-left corner; SDL's is the upper-left one.
class SdlDrawListRenderer {
 public:
  SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& contentRoot);

  // Clears to the background colour and draws every command in order, over the whole output.
  void Draw(const DrawList& list);
  // The same inside `viewport` (SDL's pixels, origin upper-left), the draw list's origin at its
  // lower-left corner and nothing drawn outside it; the rest of the output shows kBars.
  void Draw(const DrawList& list, const SDL_Rect& viewport);

  // Whether upright quads are copied (the default) or go through the geometry like the rest;
  // both draw the same pixels, so this is for comparing them.
  void SetCopyUprightQuads(bool copy) { copyUpright_ = copy; }
  // Whether the triangles of an image are clipped to where its visible texels can land (the
  // default); both draw the same pixels, so this is for comparing them.
  void SetClipToVisibleTexels(bool clip) { clipToVisibleTexels_ = clip; }

  // Destroys the textures it keeps. Whoever owns the SDL renderer calls it before destroying
  // it: the renderer destroys its textures itself, and the caches must not do so again after.
  void ClearTextures() {
    texts_.ClearTextures();
    textures_.Clear();
  }

  long texturesRasterised() const { return textures_.texturesRasterised(); }
  long textsRasterised() const { return texts_.textsRasterised(); }
  SdlTextRenderer& Texts() { return texts_; }
  const SdlTextureCache& Textures() const { return textures_; }

  // What shows where nothing is drawn.
  static constexpr SDL_Color kBackground{24, 28, 40, 255};
  // What shows beside the game's screen in a window wider than it.
  static constexpr SDL_Color kBars{0, 0, 0, 255};

 private:
  void DrawQuad(const DrawCommand& quad, int screenHeight);
  void DrawShape(const DrawCommand& quad, const SdlTextureCache::Image& image, const SDL_Color& color, int screenHeight);
  void DrawTriangles(const std::array<Vector2, 4>& corners, const Rect& uv, SDL_Texture* texture, const SDL_Color& color,
                     int screenHeight);
  // The image's blend mode, or the renderer's for solid fills.
  void SetBlendMode(SDL_Texture* texture, SDL_BlendMode mode);
  // True when the quad was upright and is drawn (or covers no pixel); false: use the geometry.
  bool CopyUpright(const std::array<Vector2, 4>& corners, const Rect& uv, SDL_Texture* texture, const SDL_Color& color,
                   int screenHeight);
  void SetClip(const DrawCommand& command, int screenHeight);

  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  SdlTextRenderer texts_;
  bool copyUpright_ = true;
  bool clipToVisibleTexels_ = true;
  // The current command's clip in SDL's pixels; none when it has none.
  std::optional<SDL_Rect> clip_;
};

}  // namespace Engine
