#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "game/GameBootstrap.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "qa_tools/cheats/StageQATools.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/progression/ProgressionState.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

// What the game's memory does over a long run drawn through the offscreen SDL software
// renderer, so the image and text caches fill as they do in a window.
namespace {

using ServiceLocator::GameServices;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMiB = 1024.0 * 1024.0;

// Resident memory now, from /proc/self/statm (its second number, in pages).
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kMiB;
}

// The peak resident memory since the last ResetPeak (VmHWM in /proc/self/status).
double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
  }
  return 0;
}

// Keeps the game's log off the terminal without keeping its lines: a capture would hold every
// line of a long run in memory, which the game itself never does, and count it in the figure.
class QuietLog {
 public:
  QuietLog() {
    Engine::Log::SetStderrEnabled(false);
    Engine::Log::AddSink(sink_);
  }
  ~QuietLog() {
    Engine::Log::RemoveSink(sink_);
    Engine::Log::SetStderrEnabled(true);
  }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  // Lines are still made, as the executable makes them for its terminal, then dropped.
  struct Discard final : Engine::ILogSink {
    void Write(const Engine::LogEntry&) override {}
  };
  std::shared_ptr<Discard> sink_ = std::make_shared<Discard>();
};

// Starts the peak over from what is resident now, so one benchmark's peak is not another's.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::unique_ptr<Engine::IVideoDriver> OffscreenDriver(benchmark::State& state) {
  std::string reason;
  auto driver = Engine::CreateScreenshotVideoDriver(/*forceHeadless=*/true, reason, Engine::SystemEnvironment::Instance());
  if (!driver) state.SkipWithError(("no offscreen renderer: " + reason).c_str());
  return driver;
}

// 100 labels whose texts change every frame (timers and counters on a busy screen), drawn for
// the given number of frames (36,000: ten minutes at 60 a second). Reported: resident memory
// after the first ten seconds (the caches have filled by then), its growth over the rest of the
// run, and its growth from before the first frame. A run whose memory grows past kGiveUpMiB
// stops there, so a cache without bound does not take the machine's memory; frames_drawn says
// how far it got.
void LabelsChangingEveryFrame(benchmark::State& state) {
  constexpr int kLabels = 100;
  constexpr long kWarmFrames = 600;
  constexpr double kGiveUpMiB = 1024;
  const long frames = state.range(0);
  QuietLog quiet;
  Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
  for (auto _ : state) {
    auto driver = OffscreenDriver(state);
    if (!driver) return;
    Engine::ManualClock clock;
    Engine::FrameLoop loop(clock);
    Engine::SceneManager scenes(loop);
    Engine::GameObject* canvasObject = scenes.CreateGameObject("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    std::vector<Engine::Text*> labels;
    for (int i = 0; i < kLabels; ++i) {
      Engine::GameObject* object = scenes.CreateGameObject("Label", canvasObject);
      auto* rect = object->AddComponent<Engine::RectTransform>();
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetPivot({0, 0});
      rect->SetSizeDelta({200, 150});
      rect->SetAnchoredPosition({static_cast<float>(i % 10) * 108.0f, static_cast<float>(i / 10) * 190.0f});
      auto* text = object->AddComponent<Engine::Text>();
      text->SetFontSize(36 + static_cast<float>(i % 4) * 6);
      text->SetAlignment(Engine::TextAnchor::MiddleCenter);
      labels.push_back(text);
    }
    const double before = ResidentMiB();
    double warm = before;
    long drawn = 0;
    for (long frame = 0; frame < frames; ++frame) {
      // A countdown and a growing score: every label shows a text it has not shown before.
      for (int i = 0; i < kLabels; ++i) {
        const long value = frame * kLabels + i;
        labels[static_cast<size_t>(i)]->SetText(i % 2 == 0 ? "<b>" + std::to_string(value) + "</b> pts"
                                                           : std::to_string(value / 3600) + ":" +
                                                                 std::to_string(value % 3600 / 60) + "." +
                                                                 std::to_string(value % 60));
      }
      clock.Advance(kFrame);
      loop.Step(kFrame);
      Engine::RenderWorld::Current().BuildFrame();
      driver->Present();
      ++drawn;
      if (frame + 1 == kWarmFrames) warm = ResidentMiB();
      if (frame % 600 == 0 && ResidentMiB() - before > kGiveUpMiB) break;
    }
    const double after = ResidentMiB();
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.counters["rss_after_10s_MB"] = warm;
    state.counters["rss_growth_MB"] = after - warm;
    state.counters["rss_growth_from_start_MB"] = after - before;
  }
}
// The figure is the 36,000-frame run; the 120-frame one is the brief run the test suite makes.
BENCHMARK(LabelsChangingEveryFrame)->Arg(36000)->Arg(120)->Unit(benchmark::kSecond)->Iterations(1);

// The stages the player has completed, over every chapter.
int CompletedStages() {
  auto chapters = GameServices::GetService<Vantorel::IChapterService>();
  if (!chapters) return 0;
  int completed = 0;
  for (const auto& chapter : chapters->GetAllChapterConfigs()) {
    for (const auto& stage : chapter->StageConfigs()) {
      if (chapters->GetStageState(chapter->Id(), stage.id) == ProgressionSystem::ProgressionState::Complete) ++completed;
    }
  }
  return completed;
}

// Decides the fights the self-player cannot: a fight still going after kFightSeconds of game
// time (long enough that the room's units, abilities and effects have all been drawn) is won
// with the tester's "Room - Win" action, as a tester would press it, and pressed again every
// kRetrySeconds while the fight goes on. It counts who decided each room.
class FightReferee {
 public:
  static constexpr double kFightSeconds = 25;
  static constexpr double kRetrySeconds = 5;

  void Step(double seconds) {
    using Vantorel::GameStateNames;
    auto states = GameServices::GetService<Vantorel::GameStatesService<GameStateNames>>();
    const GameStateNames now = states ? states->CurrentState() : GameStateNames{};
    if (previous_ == GameStateNames::Combat && now != GameStateNames::Combat) {
      const bool won = now == GameStateNames::RoomVictory || now == GameStateNames::StageVictory;
      if (won) ++(presses_ > 0 ? wonByTester : wonBySelfPlayer);
      if (now == GameStateNames::RoomDefeat) ++lostBySelfPlayer;
      fought_ = 0;
      presses_ = 0;
    }
    previous_ = now;
    if (now != GameStateNames::Combat) return;
    fought_ += seconds;
    if (fought_ >= kFightSeconds + kRetrySeconds * presses_) {
      QATools::StageQATools::WinRoom();
      ++presses_;
    }
  }

  int wonBySelfPlayer = 0;
  int wonByTester = 0;
  int lostBySelfPlayer = 0;

 private:
  Vantorel::GameStateNames previous_{};
  double fought_ = 0;
  int presses_ = 0;
};

// A fresh install played by itself (the first-time stage, then stage after stage from the
// hub) until five stages are complete, every frame drawn offscreen as a window draws it. The
// self-player cannot beat the third stage's boss room (its deck is too weak for that room
// however long it grinds), so a fight still undecided after a while is won by the tester's
// action (FightReferee): the run still draws every room, its fights and the meta screens in
// between. Reported: the peak resident memory of the run, the frames it took, the stages
// completed (fewer than five when it ran out of frames: a long run's peak all the same) and
// the rooms won by the self-player, won by the tester action, and lost.
void PeakMemoryDrawingFiveStages(benchmark::State& state) {
  constexpr int kStages = 5;
  constexpr int kSeed = 5;
  const long maxFrames = state.range(0);
  QuietLog quiet;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantorel-bench-memory-" + std::to_string(::getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::StoragePaths::SetPersistentDataPath(folder);
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    // Nothing listens there: the rate fetches fail at once instead of waiting on the network.
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
    Vantorel::Testing::ResetAppStatics();
    Vantorel::AutoPlay::SetEnabled(true);
    // One seed for the fights' and the self-player's draws, so one run compares with another.
    Engine::Random::InitState(kSeed);
    ResetPeak();
    long frame = 0;
    int completed = 0;
    FightReferee referee;
    {
      auto previous = GameServices::ExchangeState({});
      auto driver = OffscreenDriver(state);
      if (!driver) return;
      Engine::ManualClock clock;
      Engine::FrameLoop loop(clock);
      {
        Vantorel::GameBootstrap game(loop, Engine::StoragePaths::DefaultStreamingAssetsPath(),
                                     Vantorel::GameBootstrap::MainThread::Leave);
        loop.AddHook(Engine::FramePhase::Render, [&driver] { driver->Present(); });
        game.Scenes().LoadSceneAsync("Scenes/Boot").Forget();
        for (; frame < maxFrames && completed < kStages; ++frame) {
          clock.Advance(kFrame);
          loop.Step(kFrame);
          referee.Step(kFrame);
          if (frame % 60 == 0 && GameServices::IsInitialized()) completed = CompletedStages();
        }
        // As the executable ends: the quit while the game is whole, then the teardown.
        loop.NotifyQuitting();
        GameServices::Clear();
      }
      GameServices::ExchangeState(std::move(previous));
    }
    Vantorel::AutoPlay::SetEnabled(false);
    std::filesystem::remove_all(folder);
    state.counters["frames"] = static_cast<double>(frame);
    state.counters["stages"] = completed;
    state.counters["rooms_won_self_player"] = referee.wonBySelfPlayer;
    state.counters["rooms_won_tester_action"] = referee.wonByTester;
    state.counters["rooms_lost"] = referee.lostBySelfPlayer;
    state.counters["peak_rss_MB"] = PeakResidentMiB();
  }
}
// At most 60,000 frames for the figure; 120 frames for the test suite's brief run.
BENCHMARK(PeakMemoryDrawingFiveStages)->Arg(60000)->Arg(120)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
