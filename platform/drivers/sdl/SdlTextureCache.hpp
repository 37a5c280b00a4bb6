#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace Engine {

// The textures of the images the draw list names, loaded once. A PNG is one texture; an SVG is
// rasterised at the pixel size it is drawn at, once per size, so it stays sharp at any scale
// without being rasterised again every frame.
class SdlTextureCache {
 public:
  SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The texture of `image` (a path under the content root) for a quad whose whole image would
  // be `width` × `height` pixels; null (logged once) when the file cannot be read.
  SDL_Texture* Get(const std::string& image, int width, int height);

  // How many images were decoded or rasterised into a texture so far.
  long texturesRasterised() const { return texturesRasterised_; }

 private:
  SDL_Surface* Load(const std::string& image, bool svg, int width, int height) const;

  SDL_Renderer* renderer_;
  std::filesystem::path contentRoot_;
  // (image, width, height); width and height are 0 for images drawn at their own size.
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
  long texturesRasterised_ = 0;
};

}  // namespace Engine
