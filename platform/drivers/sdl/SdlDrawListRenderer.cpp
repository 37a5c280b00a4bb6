#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/drivers/sdl/VisibleTexelReach.hpp"
#include "platform/render/QuadSkew.hpp"

namespace Engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Near(float a, float b) { return std::abs(a - b) <= 1e-3f; }

// The first pixel whose centre is at or past `edge`: where a triangle rasteriser starts or
// stops filling, so the copy covers the pixels the geometry would.
float PixelEdge(float edge) { return std::ceil(edge - 0.5f); }

// A part of the image as whole pixels of it, or false when it does not fall on them (then
// only the geometry samples it exactly).
bool TexturePart(SDL_Texture* texture, const Rect& uv, SDL_Rect& part, bool& whole) {
  whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
  if (whole) return true;
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  // The image's v runs downwards, the uv's upwards.
  const float x = uv.xMin() * static_cast<float>(width);
  const float y = (1.0f - uv.yMax()) * static_cast<float>(height);
  const float w = uv.width * static_cast<float>(width);
  const float h = uv.height * static_cast<float>(height);
  part = SDL_Rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
                  static_cast<int>(std::lround(h))};
  return Near(x, static_cast<float>(part.x)) && Near(y, static_cast<float>(part.y)) && Near(w, static_cast<float>(part.w)) &&
         Near(h, static_cast<float>(part.h)) && part.w > 0 && part.h > 0;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& contentRoot)
    : renderer_(renderer),
      textures_(renderer, contentRoot),
      texts_(renderer, [this](const std::string& image, int width, int height) {
        return textures_.Get(image, width, height);
      }) {}

void SdlDrawListRenderer::Draw(const DrawList& list) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Draw(list, SDL_Rect{0, 0, width, height});
}

void SdlDrawListRenderer::Draw(const DrawList& list, const SDL_Rect& viewport) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The bars show only where the game's part leaves room; a part covering the whole output is
  // filled below anyway, and a software renderer would fill every pixel twice.
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (viewport.x > 0 || viewport.y > 0 || viewport.x + viewport.w < outputWidth || viewport.y + viewport.h < outputHeight) {
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
  }
  // Positions, clip rects and the fill below are relative to the viewport from here on, and
  // nothing reaches past its edges.
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  textures_.FitBudgetToScreen(viewport.w, viewport.h);
  texts_.FitTextureBudgetToScreen(viewport.w, viewport.h);
  const int height = viewport.h;
  for (const DrawCommand& command : list.Commands()) {
    SetClip(command, height);
    if (command.kind == DrawKind::Quad) {
      DrawQuad(command, height);
    } else {
      texts_.Draw(command, height);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Whatever draws next (the tools overlay, a read-back of the pixels) sees the whole window.
  SDL_RenderSetViewport(renderer_, nullptr);
}

void SdlDrawListRenderer::SetClip(const DrawCommand& command, int screenHeight) {
  clip_.reset();
  if (!command.clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& clip = *command.clip;
  const int left = static_cast<int>(std::floor(clip.xMin()));
  const int right = static_cast<int>(std::ceil(clip.xMax()));
  const int top = static_cast<int>(std::floor(static_cast<float>(screenHeight) - clip.yMax()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - clip.yMin()));
  // An empty clip would mean "no clip" to SDL; a clip of nothing hides everything instead.
  SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
  if (rect.w == 0 || rect.h == 0) rect = SDL_Rect{-2, -2, 1, 1};
  clip_ = rect;
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlDrawListRenderer::DrawQuad(const DrawCommand& quad, int screenHeight) {
  SdlTextureCache::Image image;
  if (!quad.image.empty()) {
    // The size the whole image would have on screen at this quad's scale: an SVG is rasterised
    // for it.
    const float uvWidth = std::max(std::abs(quad.uv.width), 1e-4f);
    const float uvHeight = std::max(std::abs(quad.uv.height), 1e-4f);
    const int width = static_cast<int>(std::lround(Distance(quad.corners[0], quad.corners[1]) / uvWidth));
    const int height = static_cast<int>(std::lround(Distance(quad.corners[0], quad.corners[3]) / uvHeight));
    image = textures_.GetImage(quad.image, width, height);
    // A missing image is already reported; drawing nothing beats a solid block in its place.
    if (!image.texture) return;
  }
  SDL_Texture* texture = image.texture;
  const SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b), Channel(quad.color.a)};
  // Blended at no alpha, it leaves every pixel as it was.
  if (color.a == 0) return;
  // Something opaque at full alpha replaces what lies under it: the software renderer then
  // copies its pixels instead of blending each one, to the same result.
  const bool replaces = color.a == 255 && (!texture || image.coverage.opaque);
  if (replaces) SetBlendMode(texture, SDL_BLENDMODE_NONE);
  DrawShape(quad, image, color, screenHeight);
  if (replaces) SetBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlDrawListRenderer::SetBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
}

void SdlDrawListRenderer::DrawShape(const DrawCommand& quad, const SdlTextureCache::Image& image, const SDL_Color& color,
                                    int screenHeight) {
  SDL_Texture* texture = image.texture;
  // The image was sized for the unskewed quad above; a skew only moves where it lands.
  const std::array<Vector2, 4> corners = SkewedCorners(quad);
  if (copyUpright_ && CopyUpright(corners, quad.uv, texture, color, screenHeight)) return;
  // The triangles are clipped to where the image's visible texels can land (the rest of the
  // quad is see-through): the same pixels for a fraction of the rasteriser's work.
  if (texture && clipToVisibleTexels_) {
    const VisibleTexelReach reach =
        ReachOfVisibleTexels(corners, quad.uv, image.width, image.height, image.coverage.visible, screenHeight);
    if (reach.kind == VisibleTexelReach::Kind::Nowhere) return;
    if (reach.kind == VisibleTexelReach::Kind::Within) {
      SDL_Rect within = reach.pixels;
      if (clip_ && !SDL_IntersectRect(&*clip_, &reach.pixels, &within)) return;
      SDL_RenderSetClipRect(renderer_, &within);
      DrawTriangles(corners, quad.uv, texture, color, screenHeight);
      // Back to the command's own clip.
      SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
      return;
    }
  }
  DrawTriangles(corners, quad.uv, texture, color, screenHeight);
}

void SdlDrawListRenderer::DrawTriangles(const std::array<Vector2, 4>& corners, const Rect& uv, SDL_Texture* texture,
                                        const SDL_Color& color, int screenHeight) {
  // The corners go counter-clockwise from the lower-left one; the image's v runs downwards.
  const float u[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
  const float v[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = SDL_FPoint{corners[i].x, static_cast<float>(screenHeight) - corners[i].y};
    vertices[i].color = color;
    vertices[i].tex_coord = SDL_FPoint{u[i], 1.0f - v[i]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// An upright quad (no turn, skew or flip) is a rectangle: a copy of the image (or a filled
// rectangle) costs a fraction of two triangles and covers the same pixels.
bool SdlDrawListRenderer::CopyUpright(const std::array<Vector2, 4>& corners, const Rect& uv, SDL_Texture* texture,
                                      const SDL_Color& color, int screenHeight) {
  // Counter-clockwise from the lower-left one, y up: the bottom and top edges level, the sides
  // plumb, left before right and bottom below top.
  const bool upright = Near(corners[0].y, corners[1].y) && Near(corners[2].y, corners[3].y) &&
                       Near(corners[0].x, corners[3].x) && Near(corners[1].x, corners[2].x) &&
                       corners[1].x > corners[0].x && corners[3].y > corners[0].y;
  if (!upright) return false;
  const float left = PixelEdge(corners[0].x);
  const float right = PixelEdge(corners[1].x);
  const float top = PixelEdge(static_cast<float>(screenHeight) - corners[3].y);
  const float bottom = PixelEdge(static_cast<float>(screenHeight) - corners[0].y);
  const SDL_FRect where{left, top, right - left, bottom - top};
  if (where.w <= 0 || where.h <= 0) return true;  // covers no pixel centre: nothing to draw
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &where);
    return true;
  }
  SDL_Rect part{};
  bool whole = false;
  if (!(uv.width > 0 && uv.height > 0) || !TexturePart(texture, uv, part, whole)) return false;
  // The image is shared with other quads and texts: its tint is set for this copy only.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(renderer_, texture, whole ? nullptr : &part, &where);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

}  // namespace Engine
