#pragma once

#include <SDL.h>

namespace Engine {

// The tester panel's UI layer on an SDL window (development builds): Dear ImGui with its SDL2
// platform back-end for input, drawn through the window's SDL_Renderer by our own small
// renderer (triangles with SDL_RenderGeometryRaw). Draws DebugOverlay's function while the
// overlay is shown.
class SdlImGuiOverlay {
 public:
  SdlImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer);
  ~SdlImGuiOverlay();
  SdlImGuiOverlay(const SdlImGuiOverlay&) = delete;
  SdlImGuiOverlay& operator=(const SdlImGuiOverlay&) = delete;

  // F1 shows and hides the overlay. True when the overlay takes the event, so the game must not
  // see it (a click on the panel, typing into one of its fields).
  bool HandleEvent(const SDL_Event& event);
  // Over the frame already drawn, while the overlay is shown.
  void Draw();
  // Whether Draw draws anything.
  bool Shown() const;

 private:
  void RenderDrawData();

  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace Engine
