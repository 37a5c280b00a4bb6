#include "platform/drivers/sdl/SdlTextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/render/TextAnchorShares.hpp"

namespace Engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& text, size_t from, size_t to) {
  size_t count = 0;
  for (size_t i = from; i < to && i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) ++count;
  }
  return count;
}

// The bytes of the code point that starts at `at`.
size_t CodePointLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return end - at;
}

// A family is looked up as a file name in the font folder, so it may not reach outside it.
bool IsPlainFamilyName(const std::string& family) {
  if (family.empty() || family.size() > 64) return false;
  return std::all_of(family.begin(), family.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

// A stretch of one run on one line, drawn as one texture (or one inline sprite). `byte` is
// where its text starts in the run's, `firstCharacter` its first character's number in the text.
struct SdlTextRenderer::Piece {
  size_t run = 0;
  std::string text;
  int width = 0;
  size_t byte = 0;
  size_t firstCharacter = 0;
  bool sprite = false;
};

struct SdlTextRenderer::Line {
  std::vector<Piece> pieces;
  int width = 0;
  int ascent = 0;
  int height = 0;
};

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, ImageSource images, std::string fontFolder)
    : renderer_(renderer), images_(std::move(images)), fontFolder_(std::move(fontFolder)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [key, texture] : textures_) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
  }
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

const SdlTextRenderer::Face& SdlTextRenderer::FaceOf(const std::string& family, bool bold) {
  auto key = std::make_pair(family, bold);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;
  const std::filesystem::path folder = fontFolder_;
  std::string used = family;
  if (!IsPlainFamilyName(family) || !IsFile(folder / (family + ".ttf"))) {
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
    face.synthesisedBold = bold;
  }
  return faces_.emplace(std::move(key), std::move(face)).first->second;
}

std::string SdlTextRenderer::FaceFile(const std::string& family, bool bold) { return FaceOf(family, bold).file; }

TTF_Font* SdlTextRenderer::Font(const std::string& family, bool bold, int size) {
  FontKey key{family, bold, size};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const Face& face = FaceOf(family, bold);
  TTF_Font* font = ttfStarted_ ? TTF_OpenFont(face.file.c_str(), size) : nullptr;
  if (ttfStarted_ && !font) Log::Error("Could not open the font '" + face.file + "': " + TTF_GetError());
  if (font && face.synthesisedBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_.emplace(std::move(key), font);
  return font;
}

TTF_Font* SdlTextRenderer::FontOf(const DrawCommand& text, const TextRun& run) {
  return Font(text.font, run.bold, PixelSize(run.size));
}

const SdlTextRenderer::Texture& SdlTextRenderer::Rasterise(const std::string& text, const std::string& family, bool bold,
                                                           int size, Color color) {
  const SDL_Color sdlColor{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  const std::uint32_t packed = (std::uint32_t{sdlColor.r} << 16) | (std::uint32_t{sdlColor.g} << 8) | sdlColor.b;
  TextureKey key{text, family, bold, size, packed};
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;

  Texture made;
  if (TTF_Font* font = Font(family, bold, size)) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor)) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
      if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      ++textsRasterised_;
    }
  }
  return textures_.emplace(std::move(key), made).first->second;
}

int SdlTextRenderer::SpriteSide(const DrawCommand& text, const TextRun& run) {
  TTF_Font* font = FontOf(text, run);
  return font ? std::max(1, TTF_FontAscent(font)) : PixelSize(run.size);
}

// How far into the piece the character at `byte` starts.
int SdlTextRenderer::CharacterOffset(const DrawCommand& text, const TextRun& run, const std::string& piece, size_t byte) {
  if (byte == 0) return 0;
  int width = 0;
  if (TTF_Font* font = FontOf(text, run)) TTF_SizeUTF8(font, piece.substr(0, byte).c_str(), &width, nullptr);
  return width;
}

std::vector<SdlTextRenderer::Line> SdlTextRenderer::Layout(const DrawCommand& text) {
  const int room = static_cast<int>(std::floor(text.rect.width));
  std::vector<Line> lines(1);
  auto measure = [&](size_t run, const std::string& piece) {
    int width = 0;
    TTF_Font* font = FontOf(text, text.runs[run]);
    if (font && !piece.empty()) TTF_SizeUTF8(font, piece.c_str(), &width, nullptr);
    return width;
  };
  auto lineWidth = [](Line& line) {
    line.width = 0;
    for (const Piece& piece : line.pieces) line.width += piece.width;
  };
  size_t runFirstCharacter = 0;
  auto place = [&](size_t run, const std::string& word, size_t byte, int width) {
    Line& line = lines.back();
    const std::string& characters = text.runs[run].text;
    if (!line.pieces.empty() && line.pieces.back().run == run && !line.pieces.back().sprite) {
      line.pieces.back().text += word;
      line.pieces.back().width = measure(run, line.pieces.back().text);
    } else {
      line.pieces.push_back({run, word, width, byte, runFirstCharacter + CodePoints(characters, 0, byte), false});
    }
    lineWidth(line);
  };
  auto grow = [&](size_t run) {
    TTF_Font* font = FontOf(text, text.runs[run]);
    if (!font) return;
    lines.back().ascent = std::max(lines.back().ascent, TTF_FontAscent(font));
    lines.back().height = std::max(lines.back().height, TTF_FontLineSkip(font));
  };

  for (size_t run = 0; run < text.runs.size(); ++run) {
    const TextRun& styled = text.runs[run];
    if (styled.spriteIndex >= 0) {
      const int side = SpriteSide(text, styled);
      if (text.wrap && !lines.back().pieces.empty() && lines.back().width + side > room) lines.emplace_back();
      grow(run);
      lines.back().pieces.push_back({run, {}, side, 0, runFirstCharacter, true});
      lineWidth(lines.back());
      runFirstCharacter += 1;
      continue;
    }
    const std::string& characters = styled.text;
    size_t at = 0;
    while (at < characters.size()) {
      if (characters[at] == '\n') {
        grow(run);
        lines.emplace_back();
        ++at;
        continue;
      }
      // A word with the spaces before it: the spaces vanish when the word starts a new line.
      size_t wordStart = at;
      while (wordStart < characters.size() && IsSpace(characters[wordStart])) ++wordStart;
      size_t wordEnd = wordStart;
      while (wordEnd < characters.size() && characters[wordEnd] != '\n' && !IsSpace(characters[wordEnd])) ++wordEnd;
      std::string withSpaces = characters.substr(at, wordEnd - at);
      std::string word = characters.substr(wordStart, wordEnd - wordStart);
      grow(run);
      int width = measure(run, withSpaces);
      if (text.wrap && !word.empty() && !lines.back().pieces.empty() && lines.back().width + width > room) {
        lines.emplace_back();
        grow(run);
        place(run, word, wordStart, measure(run, word));
      } else {
        place(run, withSpaces, at, width);
      }
      at = wordEnd;
    }
    runFirstCharacter += CodePoints(characters, 0, characters.size());
  }
  return lines;
}

template <class Visit>
void SdlTextRenderer::ForEachPiece(const DrawCommand& text, const std::vector<Line>& lines, int screenHeight,
                                   Visit visit) {
  int blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height;
  const float rectTop = static_cast<float>(screenHeight) - (text.rect.y + text.rect.height);
  float y = rectTop + (text.rect.height - static_cast<float>(blockHeight)) * VerticalShare(text.alignment);
  const float horizontal = HorizontalShare(text.alignment);
  for (const Line& line : lines) {
    float x = text.rect.x + (text.rect.width - static_cast<float>(line.width)) * horizontal;
    for (const Piece& piece : line.pieces) {
      visit(piece, line, x, y);
      x += static_cast<float>(piece.width);
    }
    y += static_cast<float>(line.height);
  }
}

void SdlTextRenderer::DrawSprite(const DrawCommand& text, const TextRun& run, float x, float baseline,
                                 const GlyphPose* pose) {
  if (!images_ || run.spriteImage.empty()) return;
  const int side = SpriteSide(text, run);
  const float uvWidth = std::max(std::abs(run.spriteUv.width), 1e-4f);
  const float uvHeight = std::max(std::abs(run.spriteUv.height), 1e-4f);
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
  SDL_FRect where{x, baseline - static_cast<float>(side), static_cast<float>(side), static_cast<float>(side)};
  double angle = 0;
  if (pose) {
    where.x += pose->offset.x;
    where.y -= pose->offset.y;
    angle = -pose->rotation;
  }
  const SDL_FPoint centre{static_cast<float>(side) / 2, static_cast<float>(side)};
  // The image is shared with the quads that show it: its alpha is set for this copy only.
  SDL_SetTextureAlphaMod(texture, Channel(run.color.a));
  SDL_RenderCopyExF(renderer_, texture, &part, &where, angle, &centre, SDL_FLIP_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlTextRenderer::Draw(const DrawCommand& text, int screenHeight) {
  std::vector<Line> lines = Layout(text);
  ForEachPiece(text, lines, screenHeight, [&](const Piece& piece, const Line& line, float x, float y) {
    const TextRun& run = text.runs[piece.run];
    const GlyphPose* piecePose =
        piece.firstCharacter < text.glyphPoses.size() ? &text.glyphPoses[piece.firstCharacter] : nullptr;
    if (piece.sprite) {
      DrawSprite(text, run, x, y + static_cast<float>(line.ascent), piecePose);
      return;
    }
    const int size = PixelSize(run.size);
    TTF_Font* font = Font(text.font, run.bold, size);
    const int ascent = font ? TTF_FontAscent(font) : line.ascent;
    auto copy = [&](const Texture& texture, float left, const GlyphPose* pose, int advance) {
      if (!texture.texture) return;
      // The run's colour is already the label's (rasterised into the texture): only its alpha,
      // which a fading group changes, is applied here.
      SDL_SetTextureAlphaMod(texture.texture, Channel(run.color.a));
      SDL_FRect where{left, y + static_cast<float>(line.ascent - ascent), static_cast<float>(texture.width),
                      static_cast<float>(texture.height)};
      if (!pose) {
        SDL_RenderCopyF(renderer_, texture.texture, nullptr, &where);
        return;
      }
      where.x += pose->offset.x;
      where.y -= pose->offset.y;
      // Turned about the middle of its baseline; SDL turns clockwise on a screen whose y runs down.
      const SDL_FPoint centre{static_cast<float>(advance) / 2, static_cast<float>(ascent)};
      SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &where, -pose->rotation, &centre, SDL_FLIP_NONE);
    };
    const size_t characters = CodePoints(piece.text, 0, piece.text.size());
    if (piece.firstCharacter >= text.glyphPoses.size() || characters == 0) {
      copy(Rasterise(piece.text, text.font, run.bold, size, run.color), x, nullptr, piece.width);
      return;
    }
    // A posed piece goes character by character, each on its own texture.
    size_t character = piece.firstCharacter;
    for (size_t at = 0; at < piece.text.size(); ++character) {
      const size_t length = CodePointLength(piece.text, at);
      const std::string glyph = piece.text.substr(at, length);
      const int left = CharacterOffset(text, run, piece.text, at);
      const int right = CharacterOffset(text, run, piece.text, at + length);
      const GlyphPose* pose = character < text.glyphPoses.size() ? &text.glyphPoses[character] : nullptr;
      if (!IsSpace(glyph.front())) {
        copy(Rasterise(glyph, text.font, run.bold, size, run.color), x + static_cast<float>(left), pose, right - left);
      }
      at += length;
    }
  });
}

TextMeshInfo SdlTextRenderer::Measure(const DrawCommand& text) {
  TextMeshInfo info;
  size_t count = 0;
  for (const TextRun& run : text.runs) count += run.spriteIndex >= 0 ? 1 : CodePoints(run.text, 0, run.text.size());
  info.characters.resize(count);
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
  std::vector<Line> lines = Layout(text);
  // Laid out with the origin at the top (screen height 0): y up is then minus y down.
  ForEachPiece(text, lines, 0, [&](const Piece& piece, const Line& line, float x, float y) {
    const TextRun& run = text.runs[piece.run];
    const float baseline = -(y + static_cast<float>(line.ascent));
    if (piece.sprite) {
      visible(piece.firstCharacter, x, x + static_cast<float>(piece.width), baseline, static_cast<float>(piece.width), 0);
      return;
    }
    TTF_Font* font = FontOf(text, run);
    const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : run.size;
    const float descent = font ? static_cast<float>(-TTF_FontDescent(font)) : 0;
    size_t character = piece.firstCharacter;
    for (size_t at = 0; at < piece.text.size(); ++character) {
      const size_t length = CodePointLength(piece.text, at);
      const float left = x + static_cast<float>(CharacterOffset(text, run, piece.text, at));
      const float right = x + static_cast<float>(CharacterOffset(text, run, piece.text, at + length));
      if (IsSpace(piece.text[at])) {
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
