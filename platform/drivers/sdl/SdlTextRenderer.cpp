#include "platform/drivers/sdl/SdlTextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.hpp"

namespace Engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Where a line or block starts inside the room it is aligned in: 0 left/top, 0.5 middle, 1.
float HorizontalShare(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}
float VerticalShare(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace

// A stretch of one run on one line, drawn as one texture.
struct SdlTextRenderer::Piece {
  size_t run = 0;
  std::string text;
  int width = 0;
};

struct SdlTextRenderer::Line {
  std::vector<Piece> pieces;
  int width = 0;
  int ascent = 0;
  int height = 0;
};

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : renderer_(renderer), regularFont_(std::move(regularFont)), boldFont_(std::move(boldFont)) {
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

TTF_Font* SdlTextRenderer::Font(bool bold, int size) {
  auto key = std::make_pair(bold, size);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::string& file = bold ? boldFont_ : regularFont_;
  TTF_Font* font = ttfStarted_ ? TTF_OpenFont(file.c_str(), size) : nullptr;
  if (ttfStarted_ && !font) Log::Error("Could not open the font '" + file + "': " + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}

const SdlTextRenderer::Texture& SdlTextRenderer::Rasterise(const std::string& text, bool bold, int size,
                                                           Color color) {
  const SDL_Color sdlColor{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  const std::uint32_t packed = (std::uint32_t{sdlColor.r} << 16) | (std::uint32_t{sdlColor.g} << 8) | sdlColor.b;
  TextureKey key{text, bold, size, packed};
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;

  Texture made;
  if (TTF_Font* font = Font(bold, size)) {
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

std::vector<SdlTextRenderer::Line> SdlTextRenderer::Layout(const DrawCommand& text) {
  const int room = static_cast<int>(std::floor(text.rect.width));
  std::vector<Line> lines(1);
  auto measure = [&](size_t run, const std::string& piece) {
    int width = 0;
    TTF_Font* font = Font(text.runs[run].bold, PixelSize(text.runs[run].size));
    if (font && !piece.empty()) TTF_SizeUTF8(font, piece.c_str(), &width, nullptr);
    return width;
  };
  auto place = [&](size_t run, const std::string& word, int width) {
    Line& line = lines.back();
    if (!line.pieces.empty() && line.pieces.back().run == run) {
      line.pieces.back().text += word;
      line.pieces.back().width = measure(run, line.pieces.back().text);
    } else {
      line.pieces.push_back({run, word, width});
    }
    line.width = 0;
    for (const Piece& piece : line.pieces) line.width += piece.width;
  };
  auto grow = [&](size_t run) {
    TTF_Font* font = Font(text.runs[run].bold, PixelSize(text.runs[run].size));
    if (!font) return;
    lines.back().ascent = std::max(lines.back().ascent, TTF_FontAscent(font));
    lines.back().height = std::max(lines.back().height, TTF_FontLineSkip(font));
  };

  for (size_t run = 0; run < text.runs.size(); ++run) {
    // Inline sprites are not drawn by this back-end yet.
    if (text.runs[run].spriteIndex >= 0) continue;
    const std::string& characters = text.runs[run].text;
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
        place(run, word, measure(run, word));
      } else {
        place(run, withSpaces, width);
      }
      at = wordEnd;
    }
  }
  return lines;
}

void SdlTextRenderer::Draw(const DrawCommand& text, int screenHeight) {
  std::vector<Line> lines = Layout(text);
  int blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height;

  const float rectTop = static_cast<float>(screenHeight) - (text.rect.y + text.rect.height);
  float y = rectTop + (text.rect.height - static_cast<float>(blockHeight)) * VerticalShare(text.alignment);
  const float horizontal = HorizontalShare(text.alignment);
  for (const Line& line : lines) {
    float x = text.rect.x + (text.rect.width - static_cast<float>(line.width)) * horizontal;
    for (const Piece& piece : line.pieces) {
      const TextRun& run = text.runs[piece.run];
      const int size = PixelSize(run.size);
      const Texture& texture = Rasterise(piece.text, run.bold, size, run.color);
      if (texture.texture) {
        TTF_Font* font = Font(run.bold, size);
        const int ascent = font ? TTF_FontAscent(font) : line.ascent;
        SDL_SetTextureColorMod(texture.texture, Channel(text.color.r), Channel(text.color.g), Channel(text.color.b));
        SDL_SetTextureAlphaMod(texture.texture, Channel(run.color.a * text.color.a));
        SDL_FRect where{x, y + static_cast<float>(line.ascent - ascent), static_cast<float>(texture.width),
                        static_cast<float>(texture.height)};
        SDL_RenderCopyF(renderer_, texture.texture, nullptr, &where);
      }
      x += static_cast<float>(piece.width);
    }
    y += static_cast<float>(line.height);
  }
}

}  // namespace Engine
