#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "game/GameBootstrap.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

namespace {

using ServiceLocator::GameServices;
constexpr double kFrame = 1.0 / 60.0;
constexpr long kMaxFrames = 20000;

// One launch of the game on a fresh data folder, headless, as the executable runs it: the boot
// scene, the start-up sequence and the screens, stepped frame after frame without pacing.
class Launch {
 public:
  Launch() : folder_(std::filesystem::temp_directory_path() / ("vantorel-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Engine::StoragePaths::SetPersistentDataPath(folder_);
    // Nothing listens there: the rate fetches fail at once instead of waiting on the network.
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
    Vantorel::Testing::ResetAppStatics();
    previous_ = GameServices::ExchangeState({});
    loop_ = std::make_unique<Engine::FrameLoop>(clock_);
    game_ = std::make_unique<Vantorel::GameBootstrap>(*loop_, Engine::StoragePaths::DefaultStreamingAssetsPath(),
                                                      Vantorel::GameBootstrap::MainThread::Leave);
    game_->Scenes().LoadSceneAsync("Scenes/Boot").Forget();
  }
  ~Launch() {
    // As the executable ends: the quit first, while the game is whole (the save drains its queue
    // then, and what its outcomes run still finds the screens), then the teardown.
    loop_->NotifyQuitting();
    GameServices::Clear();
    game_.reset();
    loop_.reset();
    GameServices::ExchangeState(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  // Steps until the predicate holds; false when it never did.
  bool StepUntil(const std::function<bool()>& done) {
    for (long frame = 0; frame < kMaxFrames; ++frame) {
      if (done()) return true;
      clock_.Advance(kFrame);
      loop_->Step(kFrame);
    }
    return false;
  }

  // The first screen a player can touch on a fresh install: the consent popup, settled.
  static bool HubSettled() {
    auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
    return flow && flow->GetCurrentScreenName() == "HubScreen" && flow->GetPopupCount() == 0 && !flow->IsInTransition();
  }

  static bool ConsentPopupShown() {
    if (!GameServices::IsInitialized()) return false;
    auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
    return flow && flow->GetTopPopupName() == "PrivacyPolicyGDPR" && !flow->IsInTransition();
  }

 private:
  std::filesystem::path folder_;
  Engine::ManualClock clock_;
  std::unique_ptr<Engine::FrameLoop> loop_;
  std::unique_ptr<Vantorel::GameBootstrap> game_;
  GameServices::State previous_;
};

// Wall time from launching the boot scene to the first interactive screen (the frames run
// back to back: what is measured is the work, not the 60-a-second pacing).
void StartupToFirstInteractiveScreen(benchmark::State& state) {
  Engine::ScopedLogCapture quiet;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    Launch launch;
    if (!launch.StepUntil(&Launch::ConsentPopupShown)) {
      state.SkipWithError("the consent popup never showed");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
}
BENCHMARK(StartupToFirstInteractiveScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// How long the screens must stay unchanged before a run through a stage counts as ended.
constexpr int kSettledFrames = 120;

// The peak resident memory of a headless run through the first-time stage, played by itself up
// to the hub.
void PeakMemoryThroughOneStage(benchmark::State& state) {
  Engine::ScopedLogCapture quiet;
  for (auto _ : state) {
    Vantorel::AutoPlay::SetEnabled(true);
    bool victory = false;
    {
      Launch launch;
      // The stage is over once the hub shows after it, its popups closed. The self-player then
      // stops, and the run waits until no screen has been changing for two seconds: the stage's
      // reward popup opens only after the hub's transition, and a run that ended at once would
      // end with that popup's load half done.
      victory = launch.StepUntil(
          [] { return GameServices::IsInitialized() && Vantorel::FTUEHelper::IsFTUECompleted() && Launch::HubSettled(); });
      Vantorel::AutoPlay::SetEnabled(false);
      int stillFrames = 0;
      victory = victory && launch.StepUntil([&stillFrames] {
        auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
        stillFrames = flow && !flow->IsInTransition() ? stillFrames + 1 : 0;
        return stillFrames >= kSettledFrames;
      });
    }
    Vantorel::AutoPlay::SetEnabled(false);
    if (!victory) {
      state.SkipWithError("the first-time stage did not end in victory");
      return;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(PeakMemoryThroughOneStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
