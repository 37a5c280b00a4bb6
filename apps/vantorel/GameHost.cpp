#include "apps/vantorel/GameHost.hpp"

#include <chrono>
#include <thread>

#include "app_core/AppCoreTypes.hpp"
#include "app_core/build_setup/ThreadingUtility.hpp"
#include "battle/BattleTypes.hpp"
#include "persistence/time/formatting/TimeFormattingTypes.hpp"
#include "stages/cards/CardTypes.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/PlatformTypes.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace Vantorel {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr long kDefaultHeadlessFrames = 600;
// The first scene of the game: it holds the start-up object.
constexpr const char* kFirstScene = "Scenes/Boot";
}  // namespace

int RunGame(const Options& options) {
  std::string reason;
  auto driver = Engine::CreateVideoDriver(options.headless, reason);
  Engine::Log::Info("Vantorel " + Engine::Application::version() + ": " + driver->Name() + ", " + reason);

  if (!options.dataDir.empty()) Engine::StoragePaths::SetPersistentDataPath(options.dataDir);

  Engine::RealClock clock;
  Engine::FrameLoop loop(clock);
  Engine::RegisterPlatformTypes();
  RegisterAppCoreTypes();
  BrannicGames::EpochTime::TimeFormatting::RegisterTimeFormattingTypes();
  RegisterBattleTypes();
  RegisterCardTypes();
  ThreadingUtility::MainThreadInitialize();
  Engine::ContentDatabase content(Engine::StoragePaths::StreamingAssetsPath());
  Engine::SceneManager scenes(loop);
  scenes.SetSceneSource(&content);

  auto firstScene = scenes.LoadSceneAsync(kFirstScene, Engine::LoadSceneMode::Single);
  if (firstScene.IsFaulted()) {
    Engine::Log::Error("Could not load the first scene '" + std::string(kFirstScene) +
                       "': " + Engine::Log::DescribeException(firstScene.Exception()));
    return 1;
  }

  long frameLimit = options.frames.value_or(driver->HasDisplay() ? -1 : kDefaultHeadlessFrames);
  auto frameStart = std::chrono::steady_clock::now();
  double lastNow = clock.Now();
  for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    if (!driver->PumpEvents()) loop.RequestQuit();
    if (loop.IsQuitRequested()) break;
    double now = clock.Now();
    double delta = frame == 0 ? kFrameSeconds : now - lastNow;
    lastNow = now;
    loop.Step(delta);
    driver->Present();
    // Keep to 60 frames a second; a window with vsync mostly waits in Present already.
    frameStart += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    auto wake = frameStart;
    if (wake > std::chrono::steady_clock::now()) {
      std::this_thread::sleep_until(wake);
    } else {
      frameStart = std::chrono::steady_clock::now();
    }
  }
  loop.NotifyQuitting();
  Engine::Log::Info("Vantorel stopped after " + std::to_string(loop.GetTime().frameCount) + " frames");
  return 0;
}

}  // namespace Vantorel
