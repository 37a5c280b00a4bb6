#include "platform/drivers/sdl/SdlTextureCache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/drivers/sdl/RasterSize.hpp"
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
// What an SVG may cost before it is rasterised, which happens on the main thread in one call
// that cannot be interrupted and takes time in proportion to its elements times its pixels. The
// game's art is a few kilobytes of a few dozen elements each (the largest about 6.5 KiB and 35
// elements) drawn at a few hundred pixels a side; these bounds leave it room to grow many times
// over, while a file of 60,000 circles, which would hold a frame for minutes, is refused.
constexpr std::uintmax_t kLargestSvgBytes = std::uintmax_t{256} * 1024;
constexpr size_t kMostSvgElements = 2000;
// Elements times pixels: 256 elements over 1024 × 1024 pixels, 15 over the largest side, or
// 2,000 over 362 × 362 (the arena's ground, 7 elements, fits at the largest side).
constexpr double kMostSvgElementPixels = 256.0 * 1024 * 1024;

// Elements are counted by their opening tags ('<' and a letter); comments, declarations and
// closing tags do not count.
size_t CountElements(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '<' && std::isalpha(static_cast<unsigned char>(text[i + 1]))) ++count;
  return count;
}

}  // namespace

// What a file that could not be drawn costs in the cache (its key), so that images failing at
// ever new sizes are bounded too.
constexpr size_t kFailedEntryBytes = 256;

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, size_t budgetBytes)
    : renderer_(renderer), contentRoot_(std::move(contentRoot)), textures_(budgetBytes, [](Image& image) {
        if (image.texture) SDL_DestroyTexture(image.texture);
      }) {}

void SdlTextureCache::FitBudgetToScreen(int width, int height) {
  const size_t budget = std::max(kLeastBudgetBytes, kScreensOfImages * TextureBytes(width, height));
  if (budget == textures_.budget()) return;
  textures_.SetBudget(budget);
  textures_.Trim();
}

SdlTextureCache::Image SdlTextureCache::GetImage(const std::string& image, int width, int height) {
  const bool svg = IsSvg(image);
  if (svg) {
    width = std::min(RasterSize(std::clamp(width, 1, kLargestSvgSide)), kLargestSvgSide);
    height = std::min(RasterSize(std::clamp(height, 1, kLargestSvgSide)), kLargestSvgSide);
  } else {
    width = 0;
    height = 0;
  }
  if (Image* found = textures_.Find(Probe(image, width, height))) return *found;

  // A file that failed stays null in the cache: it is reported once, not every frame.
  Image made;
  size_t bytes = kFailedEntryBytes;
  if (SDL_Surface* surface = Load(image, svg, width, height)) {
    // Room first: the kept textures, the picture and its new texture are held at once here.
    textures_.Trim(TextureBytes(surface->w, surface->h));
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (made.texture) {
      SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      made.width = surface->w;
      made.height = surface->h;
      made.coverage = CoverageOf(*surface);
      bytes = TextureBytes(surface->w, surface->h);
      ++texturesRasterised_;
    } else {
      Log::Error("Could not make a texture of '" + image + "': " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
  }
  textures_.Insert(Key(image, width, height), made, bytes);
  // The new texture is the most recently used: it stays, whatever goes.
  textures_.Trim();
  return made;
}

SDL_Surface* SdlTextureCache::Load(const std::string& image, bool svg, int width, int height) const {
  const std::string path = (contentRoot_ / image).string();
  SDL_Surface* surface = nullptr;
  if (svg) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && bytes > kLargestSvgBytes) {
      Log::Error("The image '" + path + "' is not drawn: " + std::to_string(bytes) + " bytes is more than an SVG may have (" +
                 std::to_string(kLargestSvgBytes) + ")");
      return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || (error && !in)) {
      Log::Error("Could not read the image '" + path + "'");
      return nullptr;
    }
    const size_t elements = CountElements(text);
    if (elements > kMostSvgElements) {
      Log::Error("The image '" + path + "' is not drawn: " + std::to_string(elements) +
                 " elements are more than an SVG may have (" + std::to_string(kMostSvgElements) + ")");
      return nullptr;
    }
    if (static_cast<double>(elements) * width * height > kMostSvgElementPixels) {
      Log::Error("The image '" + path + "' is not drawn at " + std::to_string(width) + " x " + std::to_string(height) +
                 ": its " + std::to_string(elements) + " elements over that many pixels cost more than an SVG may (" +
                 std::to_string(static_cast<long long>(kMostSvgElementPixels)) + " element pixels)");
      return nullptr;
    }
    if (SDL_RWops* file = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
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
