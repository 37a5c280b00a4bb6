#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/drivers/sdl/ByteBudgetCache.hpp"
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
  // The rasterised pieces of text, until the first frame tells the screen's size (see
  // FitTextureBudgetToScreen).
  static constexpr size_t kTextureBudgetBytes = size_t{4} * 1024 * 1024;
  // Text covers a fraction of a screen, so a budget of one whole screen of pixels keeps a busy
  // screen's pieces and those of the screens before it: only text that changes (timers,
  // counters) is rasterised again, and a label changing every frame leaves its old pictures to
  // go first. Every text the game shows through several stages at the default window takes
  // about 3 MiB, most of it on screens long closed; no budget is below this one.
  static constexpr size_t kLeastTextureBudgetBytes = size_t{1} * 1024 * 1024;
  // The laid-out labels (their pieces' strings and widths): thousands of labels.
  static constexpr size_t kLayoutBudgetBytes = size_t{1} * 1024 * 1024;
  // Faces open at one size each; each keeps the glyphs it drew and its shaping tables, about
  // 120 KiB a face. A run through several stages asks for about 30 faces, a screen for far
  // fewer: with 16 a face is opened again now and then, when the screen changes.
  static constexpr size_t kMostOpenFonts = 16;
  // The texture of an image under the content root for a quad of that many pixels, or null.
  using ImageSource = std::function<SDL_Texture*(const std::string& image, int width, int height)>;

  explicit SdlTextRenderer(SDL_Renderer* renderer, ImageSource images = {}, std::string fontFolder = kFontFolder,
                           size_t textureBudgetBytes = kTextureBudgetBytes);
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  // `screenHeight` flips the draw list's lower-left origin to SDL's upper-left one.
  void Draw(const DrawCommand& text, int screenHeight);
  // Where Draw puts each character of the command (draw-list pixels, y up).
  TextMeshInfo Measure(const DrawCommand& text);

  // Holds the pictures to the bytes of a screen of `width` × `height` pixels (at least
  // kLeastTextureBudgetBytes), dropping the least recently drawn beyond that.
  void FitTextureBudgetToScreen(int width, int height);
  size_t textureBudgetBytes() const { return textures_.budget(); }

  // Destroys every kept texture (before the renderer goes, which takes its textures with it).
  void ClearTextures() { textures_.Clear(); }
  // How many pieces of text were rasterised into a texture so far, and what the kept ones cost.
  long textsRasterised() const { return textsRasterised_; }
  size_t textureBytes() const { return textures_.bytes(); }
  // How many times a text's lines were laid out (measured and broken) so far.
  long layoutsComputed() const { return layoutsComputed_; }
  // The font file a family's face is drawn from (after the fallback), for tests and tools.
  std::string FaceFile(const std::string& family, bool bold);

 private:
  // A stretch of one run on one line, drawn as one texture (or one inline sprite). `byte` is
  // where its text starts in the run's, `firstCharacter` its first character's number in the
  // text. Widths and heights are the drawn pixels (the rasterised ones scaled).
  struct Piece {
    size_t run = 0;
    std::string text;
    float width = 0;
    size_t byte = 0;
    size_t firstCharacter = 0;
    bool sprite = false;
    // Several words were joined into it: measured once more as a whole when its line is done.
    bool joined = false;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float ascent = 0;
    float height = 0;
  };
  // What a run's layout depends on (not its colour: a fading or tinted label keeps its lines).
  struct RunShape {
    std::string text;
    int pixels = 0;
    bool bold = false;
    bool sprite = false;
  };
  struct KeptLayout {
    std::string font;
    bool wrap = true;
    float room = 0;
    std::vector<RunShape> runs;
    std::vector<Line> lines;
  };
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
  // (string, family, bold, size, colour); looked up by views, so a lookup copies no string.
  using TextureKey = std::tuple<std::string, std::string, bool, int, std::uint32_t>;
  using TextureProbe = std::tuple<std::string_view, std::string_view, bool, int, std::uint32_t>;
  using FontProbe = std::tuple<std::string_view, bool, int>;

  const Face& FaceOf(const std::string& family, bool bold);
  TTF_Font* Font(const std::string& family, bool bold, int size);
  // The face a run is measured and rasterised in (at its RasterSize step), and by how much that
  // is scaled to the run's size.
  TTF_Font* FontOf(const DrawCommand& text, const TextRun& run);
  static float ScaleOf(const TextRun& run);
  const Texture& Rasterise(const std::string& text, const std::string& family, bool bold, int size, Color color);
  // The command's lines: kept from an earlier frame of the same label when nothing they depend
  // on changed. Valid until the next call.
  const std::vector<Line>& LinesOf(const DrawCommand& text);
  std::vector<Line> Layout(const DrawCommand& text);
  float SpriteSide(const DrawCommand& text, const TextRun& run);
  float CharacterOffset(const DrawCommand& text, const TextRun& run, const std::string& piece, size_t byte);
  // Calls `visit(piece, line, left, top)` for every piece in drawing order (SDL's pixels).
  template <class Visit>
  void ForEachPiece(const DrawCommand& text, const std::vector<Line>& lines, int screenHeight, Visit visit);
  void DrawSprite(const DrawCommand& text, const TextRun& run, float x, float baseline, const GlyphPose* pose);
  // Closes the faces least recently used beyond kMostOpenFonts; only between texts, when no
  // font is held.
  void TrimFonts() { fonts_.Trim(); }

  SDL_Renderer* renderer_;
  ImageSource images_;
  std::string fontFolder_;
  bool ttfStarted_ = false;
  std::map<std::pair<std::string, bool>, Face> faces_;
  std::set<std::string> warnedFamilies_;
  ByteBudgetCache<FontKey, TTF_Font*, ProbeOrder<FontProbe>> fonts_;
  ByteBudgetCache<TextureKey, Texture, ProbeOrder<TextureProbe>> textures_;
  // By the component that drew the text; what the layout depended on is kept with it and
  // compared, so a component that went and another at its address are told apart.
  ByteBudgetCache<const void*, KeptLayout> layouts_;
  long textsRasterised_ = 0;
  long layoutsComputed_ = 0;
};

}  // namespace Engine
