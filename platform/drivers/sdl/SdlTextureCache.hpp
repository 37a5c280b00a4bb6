#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/drivers/sdl/ByteBudgetCache.hpp"
#include "platform/drivers/sdl/ImageCoverage.hpp"

namespace Engine {

// The textures of the images the draw list names, kept for the frames that draw them again. A
// PNG is one texture; an SVG is rasterised for the pixel size it is drawn at (rounded up to a
// RasterSize step, so a sprite that grows or shrinks reuses a few rasterisations), so it stays
// sharp at any scale without being rasterised again every frame. What is kept is held to a
// budget of bytes: the images least recently drawn go first.
class SdlTextureCache {
 public:
  // The images kept until the first frame tells the screen's size (see FitBudgetToScreen).
  static constexpr size_t kBudgetBytes = size_t{32} * 1024 * 1024;
  // The busiest screen (the battle, the card inventory) draws images worth about one and a half
  // screens of pixels in one frame; three screens keep those and most of the screen before, so
  // going back and forth between the hub and a fight rasterises little again, while the art of
  // screens long closed (the gacha's carousel, cards no longer shown) goes.
  static constexpr size_t kScreensOfImages = 3;
  // No budget is below this one (a tiny window still draws whole sprites).
  static constexpr size_t kLeastBudgetBytes = size_t{4} * 1024 * 1024;

  SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, size_t budgetBytes = kBudgetBytes);
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // One image at one size as it is kept: its texture (blended), the texture's size, and which
  // of its pixels show.
  struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    ImageCoverage coverage;
  };

  // `image` (a path under the content root) for a quad whose whole image would be `width` ×
  // `height` pixels; its texture is null (logged once while it is kept) when the file cannot be
  // read. The texture is valid until the next call.
  Image GetImage(const std::string& image, int width, int height);
  // The same image's texture alone.
  SDL_Texture* Get(const std::string& image, int width, int height) { return GetImage(image, width, height).texture; }

  // How many images were decoded or rasterised into a texture so far.
  long texturesRasterised() const { return texturesRasterised_; }
  // Destroys every kept texture; one that is asked for again is made again. The renderer's
  // owner calls it before destroying the renderer, which takes its textures with it.
  void Clear() { textures_.Clear(); }
  // Holds the textures to kScreensOfImages screens of `width` × `height` pixels (at least
  // kLeastBudgetBytes), dropping the least recently drawn beyond that.
  void FitBudgetToScreen(int width, int height);
  size_t budgetBytes() const { return textures_.budget(); }
  // What the kept textures cost, and how many there are.
  size_t bytes() const { return textures_.bytes(); }
  size_t size() const { return textures_.size(); }

 private:
  // (image, width, height); width and height are 0 for images drawn at their own size.
  using Key = std::tuple<std::string, int, int>;
  using Probe = std::tuple<std::string_view, int, int>;

  SDL_Surface* Load(const std::string& image, bool svg, int width, int height) const;

  SDL_Renderer* renderer_;
  std::filesystem::path contentRoot_;
  ByteBudgetCache<Key, Image, ProbeOrder<Probe>> textures_;
  long texturesRasterised_ = 0;
};

}  // namespace Engine
