/*
 * Passes text to and from the desktop's clipboard; the string SDL hands out belongs to the caller,
 * so it is copied and then freed.
 */
#include "platform/drivers/sdl/SdlClipboard.hpp"

#include <SDL.h>

#include "platform/log/Log.hpp"

namespace Engine {

void SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("Clipboard not set: ") + SDL_GetError());
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string copy(text);
  SDL_free(text);
  return copy;
}

}  // namespace Engine
