#include "platform/drivers/sdl/SdlVideoDriver.hpp"

#include <SDL.h>

#include <string>

#include "platform/core/AppInfo.hpp"
#include "platform/render/Screen.hpp"

namespace Engine {
namespace {

class SdlVideoDriver : public IVideoDriver {
 public:
  SdlVideoDriver(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    UpdateScreenSize();
  }
  ~SdlVideoDriver() override {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::string Name() const override { return std::string("window (") + SDL_GetCurrentVideoDriver() + ")"; }
  bool PumpEvents() override {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) open = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
    }
    return open;
  }
  void Present() override {
    SDL_SetRenderDrawColor(renderer_, 24, 28, 40, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }
  bool HasDisplay() const override { return true; }

 private:
  // The model lays out in the pixels the renderer draws, which a high-density display makes
  // more than the window's size in points.
  void UpdateScreenSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0) {
      Screen::SetResolution(width, height);
    }
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<IVideoDriver> CreateSdlVideoDriver(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = std::string("no video device: ") + SDL_GetError();
    return nullptr;
  }
  const std::string title = AppInfo::Current().windowTitle;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    reason = std::string("no window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    reason = std::string("no renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  reason = "a display is available";
  return std::make_unique<SdlVideoDriver>(window, renderer);
}

}  // namespace Engine
