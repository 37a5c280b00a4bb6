#include "platform/drivers/sdl/SdlTextureCache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/log/Log.hpp"

namespace Engine {
namespace {

bool IsSvg(const std::string& image) {
  if (image.size() < 4) return false;
  std::string extension = image.substr(image.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

// An SVG drawn huge by a mistaken scale would take all memory; beyond this it is drawn blurred.
constexpr int kLargestSvgSide = 4096;

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot)
    : renderer_(renderer), contentRoot_(std::move(contentRoot)) {}

SdlTextureCache::~SdlTextureCache() {
  for (auto& [key, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SdlTextureCache::Get(const std::string& image, int width, int height) {
  const bool svg = IsSvg(image);
  if (svg) {
    width = std::clamp(width, 1, kLargestSvgSide);
    height = std::clamp(height, 1, kLargestSvgSide);
  } else {
    width = 0;
    height = 0;
  }
  auto key = std::make_tuple(image, width, height);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;

  // A file that failed stays null in the cache: it is reported once, not every frame.
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = Load(image, svg, width, height)) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      ++texturesRasterised_;
    } else {
      Log::Error("Could not make a texture of '" + image + "': " + SDL_GetError());
    }
  }
  textures_.emplace(std::move(key), texture);
  return texture;
}

SDL_Surface* SdlTextureCache::Load(const std::string& image, bool svg, int width, int height) const {
  const std::string path = (contentRoot_ / image).string();
  SDL_Surface* surface = nullptr;
  if (svg) {
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(file, width, height);
      SDL_RWclose(file);
    }
  } else {
    surface = IMG_Load(path.c_str());
  }
  if (!surface) Log::Error("Could not read the image '" + path + "': " + IMG_GetError());
  return surface;
}

}  // namespace Engine
