#include "apps/vantorel/GameHost.hpp"
#include "platform/BuildFeatures.hpp"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "apps/vantorel/ContentRoot.hpp"
#include "apps/vantorel/FirstInteractiveScreen.hpp"
#include "apps/vantorel/GameAppInfo.hpp"
#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "game/GameBootstrap.hpp"
#include "meta_view/startup/GameInitializationView.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/drivers/IAudioDriver.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/AppInfo.hpp"
#include "platform/loop/Application.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/loop/FramePacer.hpp"
#include "platform/storage/StoragePaths.hpp"
#ifdef VANTOREL_DEV_TOOLS
#include "qa_tools/panel/TesterPanelHost.hpp"
#endif

namespace Vantorel {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr long kDefaultHeadlessFrames = 600;
// The first scene of the game: it holds the start-up object.
constexpr const char* kFirstScene = "Scenes/Boot";
// The exit code of a run whose start-up failed (content missing or broken, a data folder that
// cannot be written, a full disk).
constexpr int kStartupFailedExit = 3;
// Frames a run without a window goes on after a failed start-up, so its last frame (and a
// screenshot of it) shows the start-up view's error state.
constexpr long kFramesAfterStartupFailure = 3;
// The start-up's unpaced frames show a new picture at most this often (30 a second).
constexpr std::chrono::milliseconds kStartupPresentInterval{33};
}  // namespace

int RunGame(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  // Before anything reads a folder or opens the window: they are named after the game.
  Engine::AppInfo::Set(GameAppInfo());
  AutoPlay::SetEnabled(options.autoplay);
  // The content root before the window: the driver reads images under it.
  if (!options.dataDir.empty()) Engine::StoragePaths::SetPersistentDataPath(options.dataDir);
  Engine::StoragePaths::SetStreamingAssetsPath(ResolveContentRoot(options, ExecutableFolder()));

  // The window opens before the game's engine objects exist (its size is the screen's), so its
  // input reaches the event system once there is one.
  Engine::EventSystem* events = nullptr;
  Engine::VideoRequest videoRequest;
  videoRequest.forceHeadless = options.headless;
  videoRequest.screenshot = !options.screenshot.empty();
  videoRequest.model.eventSystem = [&events] { return events; };
  std::string reason;
  std::unique_ptr<Engine::IVideoDriver> driver = Engine::OpenVideoDriver(options.video, videoRequest, reason);
  if (!driver) {
    Engine::Log::Error((videoRequest.screenshot ? "Cannot take a screenshot: " : "Cannot open the video driver: ") +
                       reason);
    return 1;
  }
  Engine::Log::Info(Engine::Application::productName() + " " + Engine::Application::version() + ": " +
                    driver->Name() + ", " + reason);
  Engine::Log::Info("Content from " + Engine::StoragePaths::StreamingAssetsPath().string());

  Engine::RealClock clock;
  // Read by the render hook, so made before the loop that runs it.
  FirstInteractiveScreen firstScreen;
  bool followingAtOnce = false;
  auto lastPresent = std::chrono::steady_clock::now() - kStartupPresentInterval;
  Engine::FrameLoop loop(clock);
  GameBootstrap game(loop, Engine::StoragePaths::StreamingAssetsPath(), GameBootstrap::MainThread::Bind);
  events = &game.Events();
  // The services start-up registered hold engine objects (the timer's listener, scene
  // objects): they go before the engine does, not with the process's static objects.
  struct ReleaseServices {
    ~ReleaseServices() { ServiceLocator::GameServices::Clear(); }
  } releaseServices;
#ifdef VANTOREL_DEV_TOOLS
  // Development builds: the tester panel over the window (F1, or three taps in the corners).
  QATools::TesterPanelHost testerPanel(loop);
#endif
  std::string audioReason;
  Engine::AudioRequest audioRequest;
  audioRequest.forceHeadless = options.headless;
  auto audio = Engine::OpenAudioDriver(options.audio, audioRequest, audioReason);
  if (!audio) {
    Engine::Log::Error("Cannot open the audio driver: " + audioReason);
    return 1;
  }
  Engine::Log::Info("Audio: " + audioReason);
  Engine::AudioSystem::Current()->SetBackend(std::move(audio));
  // The frame is drawn in the loop's render phase, after LateUpdate and before the end-of-frame
  // awaiters and the deferred destruction. While the start-up's frames follow one another at
  // once (see the frame loop below), a window's vsync would pace them again in Present: those
  // frames show a new picture at most every kStartupPresentInterval. The first screen a player
  // can touch is always shown in the frame it is ready.
  loop.AddHook(Engine::FramePhase::Render, [&] {
    if (followingAtOnce && !firstScreen.Check() &&
        std::chrono::steady_clock::now() - lastPresent < kStartupPresentInterval)
      return;
    driver->Present();
    lastPresent = std::chrono::steady_clock::now();
  });

  auto firstScene = game.Scenes().LoadSceneAsync(kFirstScene, Engine::LoadSceneMode::Single);
  if (firstScene.IsFaulted()) {
    Engine::Log::Error("Could not load the first scene '" + std::string(kFirstScene) +
                       "': " + Engine::Log::DescribeException(firstScene.Exception()));
    return 1;
  }

  // A screenshot run draws offscreen like a headless one, so it stops by itself too.
  const bool paced = driver->HasDisplay() && options.screenshot.empty();
  long frameLimit = options.frames.value_or(paced ? -1 : kDefaultHeadlessFrames);
  bool interactiveLogged = false;
  Engine::FramePacer pacer(kFrameSeconds, clock.Now());
  for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    if (!driver->PumpEvents()) loop.RequestQuit();
    if (loop.IsQuitRequested()) break;
    // A start that cannot go on: a window keeps showing the error state until the player
    // closes it (or quits with its button); a run without one stops soon after, rather than
    // idling to its frame limit as if all were well. Either way the exit code says it.
    if (View::GameInitialization::GameInitializationView::StartupFailure() && !paced) {
      const long stopAt = frame + kFramesAfterStartupFailure;
      if (frameLimit < 0 || stopAt < frameLimit) frameLimit = stopAt;
    }
    loop.Step(pacer.StepSeconds(clock.Now()));
    if (!interactiveLogged) {
      if (const auto& shown = firstScreen.Check()) {
        interactiveLogged = true;
        const std::chrono::duration<double, std::milli> sinceStart = std::chrono::steady_clock::now() - started;
        Engine::Log::Info("First interactive screen: " + *shown + " after " +
                          std::to_string(std::lround(sinceStart.count())) + " ms, " + std::to_string(frame + 1) +
                          " frames");
        if (options.untilInteractive) break;
      }
    }
    // Keep to 60 frames a second; a window with vsync mostly waits in Present already. The
    // start-up is the exception: its asset loads and save requests advance one a frame, so
    // until the first screen a player can touch, a frame that left such work for the next one
    // is followed at once (FramePacer); frames that only wait on a clock or the network keep
    // the pace.
    followingAtOnce = !firstScreen.Reached() && HasWorkForNextFrame(loop);
    const double wait = pacer.WaitSeconds(clock.Now(), followingAtOnce);
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  if (!options.screenshot.empty()) {
    std::string error;
    if (!driver->SaveScreenshot(options.screenshot, error)) {
      Engine::Log::Error(error);
      loop.NotifyQuitting();
      return 1;
    }
    Engine::Log::Info("Screenshot saved to " + options.screenshot);
  }
  loop.NotifyQuitting();
  Engine::Log::Info(Engine::Application::productName() + " stopped after " + std::to_string(loop.GetTime().frameCount) + " frames");
  if (const auto& failure = View::GameInitialization::GameInitializationView::StartupFailure()) {
    Engine::Log::Error(Engine::Application::productName() + " could not start: " + *failure);
    return kStartupFailedExit;
  }
  return 0;
}

}  // namespace Vantorel
