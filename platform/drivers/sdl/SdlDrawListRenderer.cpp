#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/QuadSkew.hpp"

namespace Engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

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
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  // Positions, clip rects and the fill below are relative to the viewport from here on, and
  // nothing reaches past its edges.
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlDrawListRenderer::DrawQuad(const DrawCommand& quad, int screenHeight) {
  SDL_Texture* texture = nullptr;
  if (!quad.image.empty()) {
    // The size the whole image would have on screen at this quad's scale: an SVG is rasterised
    // for it.
    const float uvWidth = std::max(std::abs(quad.uv.width), 1e-4f);
    const float uvHeight = std::max(std::abs(quad.uv.height), 1e-4f);
    const int width = static_cast<int>(std::lround(Distance(quad.corners[0], quad.corners[1]) / uvWidth));
    const int height = static_cast<int>(std::lround(Distance(quad.corners[0], quad.corners[3]) / uvHeight));
    texture = textures_.Get(quad.image, width, height);
    // A missing image is already reported; drawing nothing beats a solid block in its place.
    if (!texture) return;
  }
  const SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b), Channel(quad.color.a)};
  // The corners go counter-clockwise from the lower-left one; the image's v runs downwards.
  const float u[4] = {quad.uv.xMin(), quad.uv.xMax(), quad.uv.xMax(), quad.uv.xMin()};
  const float v[4] = {quad.uv.yMin(), quad.uv.yMin(), quad.uv.yMax(), quad.uv.yMax()};
  // The image was sized for the unskewed quad above; a skew only moves where it lands.
  const std::array<Vector2, 4> corners = SkewedCorners(quad);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = SDL_FPoint{corners[i].x, static_cast<float>(screenHeight) - corners[i].y};
    vertices[i].color = color;
    vertices[i].tex_coord = SDL_FPoint{u[i], 1.0f - v[i]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

}  // namespace Engine
