/*
 * Feeds SDL events into Dear ImGui and draws its output through the SDL renderer. Each frame Draw
 * runs the function DebugOverlay holds between NewFrame and Render, then RenderDrawData turns the
 * finished draw lists into textured triangles. HandleEvent and Draw share DebugOverlay's
 * visibility: while it is hidden, ImGui gets no events and no frames. The constructor must have
 * made the context, the back-end and the font texture before either runs, and the overlay must be
 * destroyed while its renderer still exists.
 */
#include "platform/BuildFeatures.hpp"

#ifdef VANTOREL_DEV_TOOLS
#include "platform/drivers/sdl/SdlImGuiOverlay.hpp"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <cstddef>

#include "platform/drivers/DebugOverlay.hpp"

namespace Engine {

SdlImGuiOverlay::SdlImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Panel layouts are not worth a file in the player's working folder.
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  // The back-end keeps its state in the current ImGui context, so the context has to exist by now.
  ImGui_ImplSDL2_InitForSDLRenderer(window);

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as R,
  // G, B, A, the order ImGui delivers.
  fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (fontTexture_) {
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
  }
  // ImGui hands this id back in the draw commands that use the font, where GetTexID turns it into
  // the SDL texture again.
  io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
}

SdlImGuiOverlay::~SdlImGuiOverlay() {
  // The back-end shuts down first because its data hangs on the context destroyed next.
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

bool SdlImGuiOverlay::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
    DebugOverlay::Toggle();
    return true;
  }
  if (!DebugOverlay::IsVisible()) return false;
  // ImGui sees the event even when the game gets it too; the capture flags read below were worked
  // out in the last NewFrame.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

bool SdlImGuiOverlay::Shown() const { return DebugOverlay::IsVisible() && DebugOverlay::DrawFunction(); }

void SdlImGuiOverlay::Draw() {
  if (!Shown()) return;
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DebugOverlay::DrawFunction()();
  ImGui::Render();
  RenderDrawData();
}

void SdlImGuiOverlay::RenderDrawData() {
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->CmdListsCount == 0) return;
  const ImVec2 scale = data->FramebufferScale;
  const ImVec2 origin = data->DisplayPos;
  SDL_Rect oldClip;
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &oldClip);
  float oldScaleX = 1, oldScaleY = 1;
  SDL_RenderGetScale(renderer_, &oldScaleX, &oldScaleY);
  // ImGui lays out in window points; at a scale of 2 a vertex at 100 lands on pixel 200, and the
  // clip rects scale with it.
  SDL_RenderSetScale(renderer_, scale.x, scale.y);
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.UserCallback) {
        command.UserCallback(list, &command);
        continue;
      }
      // ClipRect holds two corners, not a size: (10, 20, 110, 70) with the origin at 0 becomes 100
      // by 50 at (10, 20).
      const SDL_Rect clip{static_cast<int>(command.ClipRect.x - origin.x), static_cast<int>(command.ClipRect.y - origin.y),
                          static_cast<int>(command.ClipRect.z - command.ClipRect.x),
                          static_cast<int>(command.ClipRect.w - command.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
      // A command's indices count from its own VtxOffset, so the vertex pointers start there and
      // the vertex count passed below shrinks by as much.
      const ImDrawVert* first = vertices + command.VtxOffset;
      const auto* xy = reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, pos));
      const auto* uv = reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, uv));
      const auto* colour =
          reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, col));
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(command.GetTexID()), xy, sizeof(ImDrawVert), colour,
                            sizeof(ImDrawVert), uv, sizeof(ImDrawVert),
                            list->VtxBuffer.Size - static_cast<int>(command.VtxOffset), indices + command.IdxOffset,
                            static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetScale(renderer_, oldScaleX, oldScaleY);
  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

}  // namespace Engine
#endif
