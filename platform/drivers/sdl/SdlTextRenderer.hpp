#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/ui/TextMesh.hpp"

namespace Engine {

// Draws the draw list's text commands with SDL2_ttf: the runs laid out in the command's rect
// (word wrap, line breaks, the nine alignments, runs of several sizes on one baseline). Each
// piece of a line is rasterised once and kept, keyed by (string, face, size, colour), so a label
// that does not change costs no rasterisation per frame. Each run carries its final colour (the
// label's own included); its alpha (a fading group) is applied when drawing, so fading does not
// rasterise either.
//
// The command's font is a family name: the face is the file "<family>.ttf" in the font folder
// (its bold "<family>-Bold.ttf", else the regular face made bold). A family that folder lacks,
// or a name that is not a plain file name, is drawn in DejaVuSans, with one warning per name.
// An inline sprite is one glyph as tall as its font's ascent and as wide as tall, standing on
// the baseline, drawn untinted (the run's alpha applies). Characters with a pose are drawn one
// by one, moved and turned as the pose says.
class SdlTextRenderer {
 public:
  static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
  static constexpr const char* kDefaultFamily = "DejaVuSans";
  // The texture of an image under the content root for a quad of that many pixels, or null.
  using ImageSource = std::function<SDL_Texture*(const std::string& image, int width, int height)>;

  explicit SdlTextRenderer(SDL_Renderer* renderer, ImageSource images = {}, std::string fontFolder = kFontFolder);
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  // `screenHeight` flips the draw list's lower-left origin to SDL's upper-left one.
  void Draw(const DrawCommand& text, int screenHeight);
  // Where Draw puts each character of the command (draw-list pixels, y up).
  TextMeshInfo Measure(const DrawCommand& text);

  // How many pieces of text were rasterised into a texture so far.
  long textsRasterised() const { return textsRasterised_; }
  // The font file a family's face is drawn from (after the fallback), for tests and tools.
  std::string FaceFile(const std::string& family, bool bold);

 private:
  struct Piece;
  struct Line;
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Face {
    std::string file;
    bool synthesisedBold = false;
  };
  // (family, bold, size).
  using FontKey = std::tuple<std::string, bool, int>;
  // (string, family, bold, size, colour).
  using TextureKey = std::tuple<std::string, std::string, bool, int, std::uint32_t>;

  const Face& FaceOf(const std::string& family, bool bold);
  TTF_Font* Font(const std::string& family, bool bold, int size);
  TTF_Font* FontOf(const DrawCommand& text, const TextRun& run);
  const Texture& Rasterise(const std::string& text, const std::string& family, bool bold, int size, Color color);
  std::vector<Line> Layout(const DrawCommand& text);
  int SpriteSide(const DrawCommand& text, const TextRun& run);
  int CharacterOffset(const DrawCommand& text, const TextRun& run, const std::string& piece, size_t byte);
  // Calls `visit(piece, line, left, top)` for every piece in drawing order (SDL's pixels).
  template <class Visit>
  void ForEachPiece(const DrawCommand& text, const std::vector<Line>& lines, int screenHeight, Visit visit);
  void DrawSprite(const DrawCommand& text, const TextRun& run, float x, float baseline, const GlyphPose* pose);

  SDL_Renderer* renderer_;
  ImageSource images_;
  std::string fontFolder_;
  bool ttfStarted_ = false;
  std::map<std::pair<std::string, bool>, Face> faces_;
  std::set<std::string> warnedFamilies_;
  std::map<FontKey, TTF_Font*> fonts_;
  std::map<TextureKey, Texture> textures_;
  long textsRasterised_ = 0;
};

}  // namespace Engine
