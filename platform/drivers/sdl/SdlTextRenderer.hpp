#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.hpp"

namespace Engine {

// Draws the draw list's text commands with SDL2_ttf: the runs laid out in the command's rect
// (word wrap, line breaks, the nine alignments, runs of several sizes on one baseline). Each
// piece of a line is rasterised once and kept, keyed by (string, face, size, colour), so a label
// that does not change costs no rasterisation per frame. Alpha (a fading group) is applied when
// drawing, so fading does not rasterise either.
class SdlTextRenderer {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit SdlTextRenderer(SDL_Renderer* renderer, std::string regularFont = kRegularFont,
                           std::string boldFont = kBoldFont);
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  // `screenHeight` flips the draw list's lower-left origin to SDL's upper-left one.
  void Draw(const DrawCommand& text, int screenHeight);

  // How many pieces of text were rasterised into a texture so far.
  long textsRasterised() const { return textsRasterised_; }

 private:
  struct Piece;
  struct Line;
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  using TextureKey = std::tuple<std::string, bool, int, std::uint32_t>;

  TTF_Font* Font(bool bold, int size);
  const Texture& Rasterise(const std::string& text, bool bold, int size, Color color);
  std::vector<Line> Layout(const DrawCommand& text);

  SDL_Renderer* renderer_;
  std::string regularFont_;
  std::string boldFont_;
  bool ttfStarted_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  std::map<TextureKey, Texture> textures_;
  long textsRasterised_ = 0;
};

}  // namespace Engine
