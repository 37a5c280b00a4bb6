// CPU time of one frame of the idle hub: the shipped hub screen open with the meta screens'
// stand-in services, nothing pressed, on a manual clock. Drawn offscreen it goes through the
// real SDL driver (the offscreen video driver and the software renderer, as --screenshot draws);
// headless no driver draws at all, as the executable without a display runs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/BuildFeatures.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"

namespace {

using Vantorel::Testing::MetaView::MetaViewFixture;

// The meta-view test fixture used as a plain object: the hub opened and settled.
class IdleHub : public MetaViewFixture {
 public:
  explicit IdleHub(bool drawn) {
    Vantorel::Testing::MetaView::RegisterHubStandIns();
    credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}, {"Energy", 30}};
    Engine::Screen::SetResolution(540, 960);
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    if (drawn) {
      std::string reason;
      driver_ = Engine::CreateScreenshotVideoDriver(/*forceHeadless=*/true, reason, Engine::SystemEnvironment::Instance());
      if (driver_) presentHook_ = host.Loop().AddHook(Engine::FramePhase::Render, [this] { driver_->Present(); });
    }
    Start();
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
    Settle();
    host.StepFrames(30);
  }
  ~IdleHub() override {
    if (driver_) host.Loop().RemoveHook(presentHook_);
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
    Engine::Screen::Reset();
  }
  bool Drawable() const { return driver_ != nullptr; }
  void Step() { host.StepFrame(); }
  void TestBody() override {}

 private:
  std::unique_ptr<Engine::IVideoDriver> driver_;
  Engine::HookId presentHook_{};
};

// drawn:1 through the offscreen SDL driver; drawn:0 headless.
void FrameOfTheIdleHub(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  IdleHub hub(drawn);
  if (drawn && !hub.Drawable()) {
    state.SkipWithError("no SDL video here");
    return;
  }
  for (auto _ : state) hub.Step();
}
BENCHMARK(FrameOfTheIdleHub)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
