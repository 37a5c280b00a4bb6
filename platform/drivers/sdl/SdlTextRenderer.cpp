/*
 * Lays out styled text with inline sprites, rasterises it with SDL_ttf and copies it to the
 * renderer; Measure reports the same layout as character positions. Both go through LinesOf, which
 * reuses a kept layout or calls Layout, and then ForEachPiece, which turns lines into positions on
 * screen. Draw takes each piece's texture from Rasterise, or its image through DrawSprite. Fonts,
 * textures and layouts sit in three separate caches. Draw and Measure trim the fonts before they
 * start, so that a font fetched on the way stays open until the text is done.
 */
#include "platform/drivers/sdl/SdlTextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/drivers/sdl/RasterSize.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/TextAnchorShares.hpp"

namespace Engine {
namespace {

// Out-of-range values are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// A font cannot be opened at size 0, so even 0.3 becomes 1.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts the bytes that start a character, so the two bytes of "é" count as one; an end past the
// text is cut to its size.
size_t CodePoints(const std::string& text, size_t from, size_t to) {
  size_t count = 0;
  for (size_t i = from; i < to && i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) ++count;
  }
  return count;
}

// The bytes of the code point that starts at `at`.
size_t CodePointLength(const std::string& text, size_t at) {
  // At least one byte is taken whatever it holds, so loops that step by this length move on even
  // through malformed text.
  size_t end = at + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return end - at;
}

// A family is looked up as a file name in the font folder, so it may not reach outside it.
bool IsPlainFamilyName(const std::string& family) {
  // The characters let through include no dot, slash or backslash, so neither ".." nor a path
  // passes.
  if (family.empty() || family.size() > 64) return false;
  return std::all_of(family.begin(), family.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool IsFile(const std::filesystem::path& path) {
  // The overload with an error code does not throw: a path that cannot be examined counts as no
  // file.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

// What a piece of text that could not be rasterised costs in the cache (its key).
constexpr size_t kFailedTextureBytes = 256;

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, ImageSource images, std::string fontFolder,
                                 size_t textureBudgetBytes)
    : renderer_(renderer),
      images_(std::move(images)),
      fontFolder_(std::move(fontFolder)),
      fonts_(kMostOpenFonts, [](TTF_Font*& font) {
        // A font that failed to open is kept as a null entry, so there may be nothing to close.
        if (font) TTF_CloseFont(font);
      }),
      textures_(textureBudgetBytes, [](Texture& texture) {
        if (texture.texture) SDL_DestroyTexture(texture.texture);
      }),
      layouts_(kLayoutBudgetBytes) {
  // If this fails, Font gives null from then on: words measure 0 wide and none are drawn, but
  // sprites still are.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

void SdlTextRenderer::FitTextureBudgetToScreen(int width, int height) {
  const size_t budget = std::max(kLeastTextureBudgetBytes, TextureBytes(width, height));
  // An unchanged budget ends here, so repeated calls with the same screen size cost no trim.
  if (budget == textures_.budget()) return;
  textures_.SetBudget(budget);
  textures_.Trim();
}

SdlTextRenderer::~SdlTextRenderer() {
  layouts_.Clear();
  textures_.Clear();
  // The faces close before the library they belong to.
  fonts_.Clear();
  if (ttfStarted_) TTF_Quit();
}

// The choice of file is made once per family and weight and then remembered, so the disk is not
// asked again for each text.
const SdlTextRenderer::Face& SdlTextRenderer::FaceOf(const std::string& family, bool bold) {
  auto key = std::make_pair(family, bold);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;
  const std::filesystem::path folder = fontFolder_;
  std::string used = family;
  if (!IsPlainFamilyName(family) || !IsFile(folder / (family + ".ttf"))) {
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // family; an empty name takes the default without one.
    if (!family.empty() && warnedFamilies_.insert(family).second) {
      Log::Warning("The font '" + family + "' is not installed; its text is drawn in " + kDefaultFamily);
    }
    used = kDefaultFamily;
  }
  Face face;
  const std::filesystem::path boldFile = folder / (used + "-Bold.ttf");
  if (bold && IsFile(boldFile)) {
    face.file = boldFile.string();
  } else {
    face.file = (folder / (used + ".ttf")).string();
    // Without a bold file the regular one is opened, and Font has SDL_ttf thicken it.
    face.synthesisedBold = bold;
  }
  return faces_.emplace(std::move(key), std::move(face)).first->second;
}

std::string SdlTextRenderer::FaceFile(const std::string& family, bool bold) { return FaceOf(family, bold).file; }

TTF_Font* SdlTextRenderer::Font(const std::string& family, bool bold, int size) {
  // Find returns a pointer to the kept entry, so a font that failed earlier is found as null here
  // and is neither opened nor reported again.
  if (TTF_Font** found = fonts_.Find(FontProbe(family, bold, size))) return *found;
  const Face& face = FaceOf(family, bold);
  TTF_Font* font = ttfStarted_ ? TTF_OpenFont(face.file.c_str(), size) : nullptr;
  if (ttfStarted_ && !font) Log::Error("Could not open the font '" + face.file + "': " + TTF_GetError());
  if (font && face.synthesisedBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // Closed by TrimFonts, between texts: whoever asked may hold it until then.
  fonts_.Insert(FontKey{family, bold, size}, font, 1);
  return font;
}

TTF_Font* SdlTextRenderer::FontOf(const DrawCommand& text, const TextRun& run) {
  return Font(text.font, run.bold, RasterSize(PixelSize(run.size)));
}

// The factor from rasterised to drawn size. If RasterSize gave 64 for 50 pixels, it would be 50 /
// 64 = 0.78125. Every width or ascent SDL_ttf reports must be multiplied by it.
float SdlTextRenderer::ScaleOf(const TextRun& run) {
  const int pixels = PixelSize(run.size);
  return static_cast<float>(pixels) / static_cast<float>(RasterSize(pixels));
}

const SdlTextRenderer::Texture& SdlTextRenderer::Rasterise(const std::string& text, const std::string& family, bool bold,
                                                           int size, Color color) {
  // The colour's own alpha is left out of both the texture and its key, so a fading text keeps
  // using one texture.
  const SDL_Color sdlColor{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  // Red, green and blue in one number: 255, 128, 0 packs to 0xFF8000.
  const std::uint32_t packed = (std::uint32_t{sdlColor.r} << 16) | (std::uint32_t{sdlColor.g} << 8) | sdlColor.b;
  if (Texture* found = textures_.Find(TextureProbe(text, family, bold, size, packed))) return *found;

  Texture made;
  size_t bytes = kFailedTextureBytes;
  if (TTF_Font* font = Font(family, bold, size)) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor)) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
      if (made.texture) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        // Drawn smaller than rasterised above kExactRasterSize: filtered, not a column dropped here and there.
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        bytes = TextureBytes(made.width, made.height);
      }
      ++textsRasterised_;
    }
  }
  // A failure is kept too, with a null texture, so the same piece is not tried again while its
  // entry lasts.
  Texture& kept = textures_.Insert(TextureKey(text, family, bold, size, packed), made, bytes);
  // The new piece is the most recently used: it stays, whatever goes.
  textures_.Trim();
  // The reference is good until a later insert and trim drop the piece, so it has to be used
  // before the next call.
  return kept;
}

// A sprite is a square as high as the font's ascent, so it stands on the baseline like a tall
// letter; with no font it takes the run's pixel size.
float SdlTextRenderer::SpriteSide(const DrawCommand& text, const TextRun& run) {
  TTF_Font* font = FontOf(text, run);
  return font ? std::max(1.0f, static_cast<float>(TTF_FontAscent(font)) * ScaleOf(run))
              : static_cast<float>(PixelSize(run.size));
}

// How far into the piece the character at `byte` starts.
float SdlTextRenderer::CharacterOffset(const DrawCommand& text, const TextRun& run, const std::string& piece,
                                       size_t byte) {
  // The text before the character is measured as a whole rather than summed letter by letter, so
  // kerning is counted. The byte must be the start of a character, or the cut would split one.
  if (byte == 0) return 0;
  int width = 0;
  if (TTF_Font* font = FontOf(text, run)) TTF_SizeUTF8(font, piece.substr(0, byte).c_str(), &width, nullptr);
  return static_cast<float>(width) * ScaleOf(run);
}

// A kept layout is found by the text's source and reused only if everything Layout depends on
// still matches. Position, alignment, colour and the rect's height are not compared, because
// ForEachPiece and the drawing apply them afterwards. Anything new that Layout comes to read must
// be added to this comparison.
const std::vector<SdlTextRenderer::Line>& SdlTextRenderer::LinesOf(const DrawCommand& text) {
  // Rounded down as in Layout, so widths of 200.2 and 200.9 share one layout.
  const float room = std::floor(text.rect.width);
  auto matches = [&](const KeptLayout& kept) {
    if (kept.font != text.font || kept.wrap != text.wrap || kept.room != room || kept.runs.size() != text.runs.size()) {
      return false;
    }
    for (size_t i = 0; i < kept.runs.size(); ++i) {
      const RunShape& shape = kept.runs[i];
      const TextRun& run = text.runs[i];
      // Sizes compare as whole pixels: 23.6 and 24.4 both count as 24. For a sprite it matters
      // that there is one, not which, since its side comes from the font.
      if (shape.pixels != PixelSize(run.size) || shape.bold != run.bold || shape.sprite != (run.spriteIndex >= 0) ||
          shape.text != run.text) {
        return false;
      }
    }
    return true;
  };
  if (KeptLayout* kept = layouts_.Find(text.source); kept && matches(*kept)) return kept->lines;

  KeptLayout made;
  made.font = text.font;
  made.wrap = text.wrap;
  made.room = room;
  // An estimate of the memory held, made of the structures and their text, for the cache to weigh
  // against its budget.
  size_t bytes = sizeof(KeptLayout) + made.font.size();
  for (const TextRun& run : text.runs) {
    made.runs.push_back({run.text, PixelSize(run.size), run.bold, run.spriteIndex >= 0});
    bytes += sizeof(RunShape) + run.text.size();
  }
  made.lines = Layout(text);
  for (const Line& line : made.lines) {
    bytes += sizeof(Line);
    for (const Piece& piece : line.pieces) bytes += sizeof(Piece) + piece.text.size();
  }
  KeptLayout& kept = layouts_.Insert(text.source, std::move(made), bytes);
  layouts_.Trim();
  return kept.lines;
}

// Each word is measured once (with the spaces before it) and its width added to its line's; a
// piece of several words is measured once more as a whole when the text is laid out, so its
// width is the width it is rasterised at. The work grows with the text, not with its square.
std::vector<SdlTextRenderer::Line> SdlTextRenderer::Layout(const DrawCommand& text) {
  ++layoutsComputed_;
  const float room = std::floor(text.rect.width);
  // There is one line from the start, so lines.back() is valid throughout, even for a text without
  // runs.
  std::vector<Line> lines(1);
  std::string measured;
  auto measure = [&](size_t run, const std::string& characters, size_t from, size_t to) {
    int width = 0;
    TTF_Font* font = FontOf(text, text.runs[run]);
    if (font && to > from) {
      measured.assign(characters, from, to - from);
      TTF_SizeUTF8(font, measured.c_str(), &width, nullptr);
    }
    return static_cast<float>(width) * ScaleOf(text.runs[run]);
  };
  // Raises the current line to fit this run's font. The tallest run sets the line's ascent and
  // height, and with them the baseline its pieces share.
  auto grow = [&](size_t run) {
    TTF_Font* font = FontOf(text, text.runs[run]);
    if (!font) return;
    const float scale = ScaleOf(text.runs[run]);
    lines.back().ascent = std::max(lines.back().ascent, static_cast<float>(TTF_FontAscent(font)) * scale);
    lines.back().height = std::max(lines.back().height, static_cast<float>(TTF_FontLineSkip(font)) * scale);
  };

  // Index of the run's first character in the whole text, a sprite counting as one. The glyph
  // poses and Measure's characters use the same numbering.
  size_t runFirstCharacter = 0;
  for (size_t run = 0; run < text.runs.size(); ++run) {
    const TextRun& styled = text.runs[run];
    if (styled.spriteIndex >= 0) {
      const float side = SpriteSide(text, styled);
      // A sprite too wide for any line still goes on an empty one, instead of leaving a blank line
      // above it.
      if (text.wrap && !lines.back().pieces.empty() && lines.back().width + side > room) lines.emplace_back();
      grow(run);
      lines.back().pieces.push_back({run, {}, side, 0, runFirstCharacter, true, false});
      lines.back().width += side;
      runFirstCharacter += 1;
      continue;
    }
    const std::string& characters = styled.text;
    // The characters before a byte of the run, counted on from the last piece's start.
    size_t countedBytes = 0;
    size_t countedCharacters = 0;
    // Must be called with bytes that never go back within the run, as it counts on from the last
    // call; place does so because words are placed in order.
    auto characterAt = [&](size_t byte) {
      countedCharacters += CodePoints(characters, countedBytes, byte);
      countedBytes = byte;
      return runFirstCharacter + countedCharacters;
    };
    // A word joins the line's last piece when that is of this run, else starts a piece.
    auto place = [&](size_t from, size_t to, float width) {
      Line& line = lines.back();
      if (!line.pieces.empty() && line.pieces.back().run == run && !line.pieces.back().sprite) {
        Piece& last = line.pieces.back();
        last.text.append(characters, from, to - from);
        last.width += width;
        // The added widths miss any kerning across the join, so the piece is marked to be measured
        // again at the end.
        last.joined = true;
      } else {
        line.pieces.push_back({run, characters.substr(from, to - from), width, from, characterAt(from), false, false});
      }
      line.width += width;
    };
    size_t at = 0;
    while (at < characters.size()) {
      if (characters[at] == '\n') {
        // The line takes the run's height before it is closed, so the blank line in "a\n\nb" keeps
        // its space.
        grow(run);
        lines.emplace_back();
        ++at;
        continue;
      }
      // A word with the spaces before it: the spaces vanish when the word starts a new line.
      size_t wordStart = at;
      while (wordStart < characters.size() && IsSpace(characters[wordStart])) ++wordStart;
      // At least one byte, a space or a letter, lies between `at` and the word's end, so the loop
      // moves on each time.
      size_t wordEnd = wordStart;
      while (wordEnd < characters.size() && characters[wordEnd] != '\n' && !IsSpace(characters[wordEnd])) ++wordEnd;
      grow(run);
      const float width = measure(run, characters, at, wordEnd);
      // With room for 100 and 80 used, a word of 30 with its space makes 110 and moves down. A
      // word wider than the room stays whole and sticks out, and spaces at the end of a line or
      // run never cause a break.
      if (text.wrap && wordEnd > wordStart && !lines.back().pieces.empty() && lines.back().width + width > room) {
        lines.emplace_back();
        grow(run);
        // Measured again from the word's own start, since the first width included the spaces now
        // dropped.
        place(wordStart, wordEnd, measure(run, characters, wordStart, wordEnd));
      } else {
        place(at, wordEnd, width);
      }
      at = wordEnd;
    }
    // The whole run is counted, with its newlines and the spaces dropped at breaks, so later
    // characters keep their index in the source text.
    runFirstCharacter += CodePoints(characters, 0, characters.size());
  }
  // Widths are settled here for alignment; the line breaks chosen above are not looked at again.
  for (Line& line : lines) {
    line.width = 0;
    for (Piece& piece : line.pieces) {
      if (piece.joined) piece.width = measure(piece.run, piece.text, 0, piece.text.size());
      line.width += piece.width;
    }
  }
  return lines;
}

template <class Visit>
void SdlTextRenderer::ForEachPiece(const DrawCommand& text, const std::vector<Line>& lines, int screenHeight,
                                   Visit visit) {
  float blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height;
  // From y up to y down: on a screen 720 high, a rect at y = 100 with height 50 has its top at 720
  // - 150 = 570.
  const float rectTop = static_cast<float>(screenHeight) - (text.rect.y + text.rect.height);
  // With a share of 0.5, a block 60 high in a rect of 100 starts 20 below the top; one 140 high
  // starts 20 above it, sticking out evenly.
  float y = rectTop + (text.rect.height - blockHeight) * VerticalShare(text.alignment);
  const float horizontal = HorizontalShare(text.alignment);
  for (const Line& line : lines) {
    float x = text.rect.x + (text.rect.width - line.width) * horizontal;
    for (const Piece& piece : line.pieces) {
      // The visitor gets the piece's left edge and the line's top, not its baseline, with y
      // running down.
      visit(piece, line, x, y);
      x += piece.width;
    }
    y += line.height;
  }
}

void SdlTextRenderer::DrawSprite(const DrawCommand& text, const TextRun& run, float x, float baseline,
                                 const GlyphPose* pose) {
  // Nothing is drawn, but the layout has already set the sprite's room aside.
  if (!images_ || run.spriteImage.empty()) return;
  const float side = SpriteSide(text, run);
  const float uvWidth = std::max(std::abs(run.spriteUv.width), 1e-4f);
  const float uvHeight = std::max(std::abs(run.spriteUv.height), 1e-4f);
  // The whole image is asked for at the size that makes the sprite's part fill the square: a part
  // 0.25 wide shown at 32 needs an image 128 wide. The least share set above keeps the division
  // away from zero.
  SDL_Texture* texture = images_(run.spriteImage, static_cast<int>(std::lround(side / uvWidth)),
                                 static_cast<int>(std::lround(side / uvHeight)));
  if (!texture) return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The sprite's part of the image; its v runs upwards, SDL's rows downwards.
  const SDL_Rect part{static_cast<int>(std::lround(run.spriteUv.xMin() * width)),
                      static_cast<int>(std::lround((1.0f - run.spriteUv.yMax()) * height)),
                      std::max(1, static_cast<int>(std::lround(run.spriteUv.width * width))),
                      std::max(1, static_cast<int>(std::lround(run.spriteUv.height * height)))};
  SDL_FRect where{x, baseline - side, side, side};
  double angle = 0;
  if (pose) {
    where.x += pose->offset.x;
    where.y -= pose->offset.y;
    angle = -pose->rotation;
  }
  // The turning point is the middle of the bottom edge, which lies on the baseline.
  const SDL_FPoint centre{side / 2, side};
  // The image is shared with the quads that show it: its alpha is set for this copy only.
  SDL_SetTextureAlphaMod(texture, Channel(run.color.a));
  SDL_RenderCopyExF(renderer_, texture, &part, &where, angle, &centre, SDL_FLIP_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlTextRenderer::Draw(const DrawCommand& text, int screenHeight) {
  TrimFonts();
  const std::vector<Line>& lines = LinesOf(text);
  ForEachPiece(text, lines, screenHeight, [&](const Piece& piece, const Line& line, float x, float y) {
    const TextRun& run = text.runs[piece.run];
    const GlyphPose* piecePose =
        piece.firstCharacter < text.glyphPoses.size() ? &text.glyphPoses[piece.firstCharacter] : nullptr;
    if (piece.sprite) {
      DrawSprite(text, run, x, y + line.ascent, piecePose);
      return;
    }
    const int size = RasterSize(PixelSize(run.size));
    const float scale = ScaleOf(run);
    TTF_Font* font = Font(text.font, run.bold, size);
    const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) * scale : line.ascent;
    auto copy = [&](const Texture& texture, float left, const GlyphPose* pose, float advance) {
      if (!texture.texture) return;
      // The run's colour is already the label's (rasterised into the texture): only its alpha,
      // which a fading group changes, is applied here.
      SDL_SetTextureAlphaMod(texture.texture, Channel(run.color.a));
      // Runs of different size meet on one baseline: with a line ascent of 30 and a run ascent of
      // 20, the texture starts 10 below the line's top.
      SDL_FRect where{left, y + line.ascent - ascent, static_cast<float>(texture.width) * scale,
                      static_cast<float>(texture.height) * scale};
      if (!pose) {
        // On whole pixels, as the software renderer puts it: a filtered copy between two
        // pixels would blur the letters over both.
        where.x = std::floor(where.x);
        where.y = std::floor(where.y);
        SDL_RenderCopyF(renderer_, texture.texture, nullptr, &where);
        return;
      }
      where.x += pose->offset.x;
      where.y -= pose->offset.y;
      // Turned about the middle of its baseline; SDL turns clockwise on a screen whose y runs down.
      const SDL_FPoint centre{advance / 2, ascent};
      SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &where, -pose->rotation, &centre, SDL_FLIP_NONE);
    };
    const size_t characters = CodePoints(piece.text, 0, piece.text.size());
    // Without a pose for its first character, the piece is copied whole from a single texture.
    if (piece.firstCharacter >= text.glyphPoses.size() || characters == 0) {
      copy(Rasterise(piece.text, text.font, run.bold, size, run.color), x, nullptr, piece.width);
      return;
    }
    // A posed piece goes character by character, each on its own texture.
    size_t character = piece.firstCharacter;
    for (size_t at = 0; at < piece.text.size(); ++character) {
      const size_t length = CodePointLength(piece.text, at);
      const std::string glyph = piece.text.substr(at, length);
      // Offsets come from the whole piece, so posed letters keep the spacing they would have
      // unposed.
      const float left = CharacterOffset(text, run, piece.text, at);
      const float right = CharacterOffset(text, run, piece.text, at + length);
      const GlyphPose* pose = character < text.glyphPoses.size() ? &text.glyphPoses[character] : nullptr;
      // A space draws nothing but still uses up its index, so the poses after it stay with their
      // letters.
      if (!IsSpace(glyph.front())) {
        copy(Rasterise(glyph, text.font, run.bold, size, run.color), x + left, pose, right - left);
      }
      at += length;
    }
  });
}

TextMeshInfo SdlTextRenderer::Measure(const DrawCommand& text) {
  TrimFonts();
  TextMeshInfo info;
  size_t count = 0;
  for (const TextRun& run : text.runs) count += run.spriteIndex >= 0 ? 1 : CodePoints(run.text, 0, run.text.size());
  // Characters that reach no piece, such as newlines and spaces dropped at a break, keep their
  // default entry.
  info.characters.resize(count);
  // The bounds start inside out, so the first visible character sets all four; if there is none,
  // minX stays above maxX and the bounds are left as they were.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  auto visible = [&](size_t character, float left, float right, float baseline, float ascent, float descent) {
    if (character >= info.characters.size()) return;
    info.characters[character] = {true, left, right, baseline};
    minX = std::min(minX, left);
    maxX = std::max(maxX, right);
    minY = std::min(minY, baseline - descent);
    maxY = std::max(maxY, baseline + ascent);
  };
  const std::vector<Line>& lines = LinesOf(text);
  // Laid out with the origin at the top (screen height 0): y up is then minus y down.
  ForEachPiece(text, lines, 0, [&](const Piece& piece, const Line& line, float x, float y) {
    const TextRun& run = text.runs[piece.run];
    // For a rect at y = 100 with height 50, text at the top and an ascent of 20, y is -150 and the
    // baseline -(-150 + 20) = 130.
    const float baseline = -(y + line.ascent);
    if (piece.sprite) {
      // The sprite is square and stands on the baseline, so its width is also its ascent and
      // nothing hangs below.
      visible(piece.firstCharacter, x, x + piece.width, baseline, piece.width, 0);
      return;
    }
    TTF_Font* font = FontOf(text, run);
    const float scale = ScaleOf(run);
    const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) * scale : run.size;
    // SDL_ttf gives the descent as a negative number; here it is a distance below the baseline.
    const float descent = font ? static_cast<float>(-TTF_FontDescent(font)) * scale : 0;
    size_t character = piece.firstCharacter;
    for (size_t at = 0; at < piece.text.size(); ++character) {
      const size_t length = CodePointLength(piece.text, at);
      const float left = x + CharacterOffset(text, run, piece.text, at);
      const float right = x + CharacterOffset(text, run, piece.text, at + length);
      if (IsSpace(piece.text[at])) {
        // A space reports where it lies but does not widen the bounds.
        if (character < info.characters.size()) info.characters[character] = {false, left, right, baseline};
      } else {
        visible(character, left, right, baseline, ascent, descent);
      }
      at += length;
    }
  });
  if (minX <= maxX) info.bounds = Rect{minX, minY, maxX - minX, maxY - minY};
  return info;
}

}  // namespace Engine
