/*
 * Assembles clock, loop and engine runtime for a test, steps them by hand and takes them down in a
 * fixed order. The switches to hold live in one process-wide list, while each host keeps the
 * earlier states it must restore.
 */
#include "tests/support/EngineHost.hpp"

#include <algorithm>

#include "platform/storage/StoragePaths.hpp"

namespace Vantorel::Testing {

namespace {
std::vector<EngineHost::ScopedSwitch>& HeldSwitches() {
  static std::vector<EngineHost::ScopedSwitch> switches;
  return switches;
}
}  // namespace

void EngineHost::HoldWhileAlive(ScopedSwitch setSwitch) {
  auto& switches = HeldSwitches();
  // Each host that registers the layer's types may ask again, so a switch already listed is
  // skipped.
  if (std::find(switches.begin(), switches.end(), setSwitch) == switches.end()) switches.push_back(setSwitch);
}

EngineHost::EngineHost() : EngineHost(Engine::StoragePaths::DefaultStreamingAssetsPath()) {}

EngineHost::EngineHost(const std::filesystem::path& contentRoot, Types types)
    : loop_(std::make_unique<Engine::FrameLoop>(clock_)) {
  if (types == Types::Layer) RegisterLayerTypes(Engine::TypeRegistry::Instance());
  // Follows the type registration, which may add switches, and precedes the runtime, so they are
  // on while it starts. Each previous state is kept for the destructor.
  for (ScopedSwitch setSwitch : HeldSwitches()) heldSwitches_.emplace_back(setSwitch, setSwitch(true));
  runtime_ = std::make_unique<Engine::EngineRuntime>(*loop_, contentRoot);
}

EngineHost::~EngineHost() {
  // The runtime refers to the loop, so it goes first; the switches are put back last, in reverse
  // order.
  runtime_.reset();
  loop_.reset();
  for (auto it = heldSwitches_.rbegin(); it != heldSwitches_.rend(); ++it) it->first(it->second);
}

void EngineHost::StepFrame(double dt) {
  clock_.Advance(dt);
  loop_->Step(dt);
}

void EngineHost::StepFrames(int count, double dt) {
  for (int i = 0; i < count; ++i) StepFrame(dt);
}

int EngineHost::StepUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
  // The predicate is checked up to maxFrames + 1 times, including after the last frame; 0 means it
  // held at once.
  for (int frames = 0; frames <= maxFrames; ++frames) {
    if (predicate()) return frames;
    if (frames < maxFrames) StepFrame(dt);
  }
  return -1;
}

}  // namespace Vantorel::Testing
