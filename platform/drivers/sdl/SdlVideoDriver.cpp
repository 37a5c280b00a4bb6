#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#include "platform/BuildFeatures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/drivers/sdl/SdlClipboard.hpp"
#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "platform/drivers/sdl/SdlImGuiOverlay.hpp"
#include "platform/drivers/sdl/SdlInputPump.hpp"
#include "platform/loop/AppInfo.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/ScreenSleep.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/TextMesh.hpp"

namespace Engine {
namespace {

class SdlVideoDriver : public IVideoDriver {
 public:
  SdlVideoDriver(SDL_Window* window, SDL_Renderer* renderer, VideoDriverModel model)
      : model_(std::move(model)), window_(window), renderer_(renderer),
        drawer_(renderer, StoragePaths::StreamingAssetsPath()), input_(window, renderer, model_.eventSystem) {
    UpdateScreenSize();
    // While the window is open, copied text reaches the desktop's clipboard.
    if (model_.clipboardChanged) model_.clipboardChanged(&clipboard_);
#ifdef VANTOREL_DEV_TOOLS
    overlay_ = std::make_unique<SdlImGuiOverlay>(window_, renderer_);
#endif
    // The bug-report screenshot: the game's own frame, drawn again without the overlay.
    if (model_.captureChanged) {
      model_.captureChanged([this](std::string& png, std::string& error) { return CaptureGameFrame(png, error); },
                            [this](ArgbImage& image, std::string& error) { return ReadGameFrame(image, error); });
    }
    // Components that bend a label read the glyph positions this window draws.
    if (model_.textLayoutChanged)
      model_.textLayoutChanged([this](const DrawCommand& text) { return drawer_.Texts().Measure(text); });
    if (model_.screenSleepChanged) {
      model_.screenSleepChanged([](SleepTimeout timeout) {
        if (timeout == SleepTimeout::NeverSleep) {
          SDL_DisableScreenSaver();
        } else {
          SDL_EnableScreenSaver();
        }
      });
    }
  }
  ~SdlVideoDriver() override {
    if (model_.screenSleepChanged) model_.screenSleepChanged(nullptr);
    if (model_.textLayoutChanged) model_.textLayoutChanged(nullptr);
    if (model_.captureChanged) model_.captureChanged(nullptr, nullptr);
#ifdef VANTOREL_DEV_TOOLS
    overlay_.reset();
#endif
    if (model_.clipboardChanged) model_.clipboardChanged(nullptr);
    drawer_.ClearTextures();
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
      if (LosesPicture(event)) pictureLost_ = true;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Application::NotifyFocusChanged(true);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Application::NotifyFocusChanged(false);
#ifdef VANTOREL_DEV_TOOLS
      if (overlay_->HandleEvent(event)) continue;
#endif
      input_.Translate(event);
    }
    return open;
  }
  void Present() override {
    const DrawList& frame = model_.renderWorld->LastFrame();
    const SDL_Rect area = GameArea();
#ifdef VANTOREL_DEV_TOOLS
    // The tools' panel changes by itself (hover, a blinking cursor): shown, it is drawn each
    // frame, and once more when it goes so that the picture loses it.
    const bool overlayShown = overlay_->Shown();
    const bool overlayChanged = overlayShown || overlayWasShown_;
    overlayWasShown_ = overlayShown;
#else
    const bool overlayChanged = false;
#endif
    if (!pictureLost_ && !overlayChanged && SameRect(area, presentedArea_) && frame == presented_) return;
    DrawGameFrame(frame, area);
#ifdef VANTOREL_DEV_TOOLS
    overlay_->Draw();
#endif
    SDL_RenderPresent(renderer_);
    ++framesPresented_;
    pictureLost_ = false;
    presentedArea_ = area;
    presented_ = frame;
  }
  long FramesPresented() const override { return framesPresented_; }
  bool HasDisplay() const override { return true; }

  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
    return SaveFrame(file, /*withOverlay=*/true, error);
  }

 private:
  // The model's last frame in the game's part of the window (Screen::viewport, whose origin is
  // the lower-left corner; SDL's is the upper-left one).
  static SDL_Rect GameArea() {
    const Rect area = Screen::viewport();
    const int top = Screen::windowHeight() - static_cast<int>(area.yMax());
    return SDL_Rect{static_cast<int>(area.x), top, static_cast<int>(area.width), static_cast<int>(area.height)};
  }
  void DrawGameFrame() { DrawGameFrame(model_.renderWorld->LastFrame(), GameArea()); }
  void DrawGameFrame(const DrawList& frame, const SDL_Rect& area) { drawer_.Draw(frame, area); }

  static bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

  // Events after which the window's picture is gone or out of shape (uncovered, resized, shown
  // again, the renderer's targets lost): the next frame is drawn even if nothing changed.
  static bool LosesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
      default:
        return false;
    }
  }

  // Draws the last frame again, the overlay on it when asked and shown, and writes it as PNG.
  bool SaveFrame(const std::filesystem::path& file, bool withOverlay, std::string& error) {
    DrawGameFrame();
#ifdef VANTOREL_DEV_TOOLS
    if (withOverlay) overlay_->Draw();
#else
    (void)withOverlay;
#endif
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    bool saved = surface &&
                 SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
                 IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) error = "could not save the screenshot '" + file.string() + "': " + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return saved;
  }

  // The game's own frame (no overlay) drawn again and read back as ARGB pixels.
  bool ReadGameFrame(ArgbImage& image, std::string& error) {
    drawer_.Draw(model_.renderWorld->LastFrame());
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
      error = std::string("the renderer has no size: ") + SDL_GetError();
      return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                             width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
      error = std::string("could not read the frame back: ") + SDL_GetError();
      image = {};
      return false;
    }
    return true;
  }

  // SDL_image writes PNGs to files only here, so the bytes pass through a private temp file,
  // made with a unique name (never a guessable one another user could put a link at).
  bool CaptureGameFrame(std::string& png, std::string& error) {
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "vantorel-capture-XXXXXX.png").string();
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
      error = "could not create a file for the captured frame";
      return false;
    }
    close(fd);
    const std::filesystem::path file = pattern;
    bool captured = SaveFrame(file, /*withOverlay=*/false, error);
    if (captured) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      png = bytes.str();
      captured = in.good() || in.eof();
      if (!captured) error = "could not read the captured frame back";
    }
    std::filesystem::remove(file, ignored);
    return captured;
  }

  // The model lays out in the pixels the renderer draws, which a high-density display makes
  // more than the window's size in points; a window too wide for the game gets side bars.
  void UpdateScreenSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0) {
      if (model_.windowSizeChanged) model_.windowSizeChanged(width, height);
    }
  }

  VideoDriverModel model_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlDrawListRenderer drawer_;
  SdlInputPump input_;
  SdlClipboard clipboard_;
#ifdef VANTOREL_DEV_TOOLS
  std::unique_ptr<SdlImGuiOverlay> overlay_;
  bool overlayWasShown_ = false;
#endif
  // What the window shows: the frame last presented and where; until the first present (or
  // after the picture was lost) nothing valid.
  DrawList presented_;
  SDL_Rect presentedArea_{0, 0, 0, 0};
  bool pictureLost_ = true;
  long framesPresented_ = 0;
};

}  // namespace

std::unique_ptr<IVideoDriver> CreateSdlVideoDriver(std::string& reason, SdlWindowMode mode,
                                                   const VideoDriverModel& model) {
  if (!model.renderWorld) {
    reason = "no render world to draw";
    return nullptr;
  }
  // A hint, not the environment: only this process draws offscreen, nothing it starts does.
  if (mode == SdlWindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (mode == SdlWindowMode::Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    reason = std::string("no video device: ") + SDL_GetError();
    return nullptr;
  }
  const std::string title = AppInfo::Current().windowTitle;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Screen::kDefaultWidth, Screen::kDefaultHeight,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    reason = std::string("no window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  // Offscreen, the software renderer's window surface must stay in memory too: otherwise SDL
  // backs it with a GL texture and loads the system's EGL just to throw the pixels away.
  if (mode == SdlWindowMode::Offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (mode == SdlWindowMode::Window) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    reason = std::string("no renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  reason = mode == SdlWindowMode::Window ? "a display is available" : "offscreen";
  return std::make_unique<SdlVideoDriver>(window, renderer, model);
}

}  // namespace Engine
