/*
 * Adds up stretches of running time in seconds: Start notes the moment, Stop banks the stretch,
 * and Elapsed gives the bank plus any stretch still open.
 */
#include "persistence/time/counters/MonotonicStopwatch.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/loop/FrameLoop.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

double MonotonicStopwatch::NowSeconds() {
  if (auto* loop = Engine::FrameLoop::Current()) return loop->GetClock().Now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void MonotonicStopwatch::Start() {
  if (running_) return;
  running_ = true;
  startedAt_ = NowSeconds();
}

void MonotonicStopwatch::Stop() {
  if (!running_) return;
  // The clock source can change when a frame loop appears or goes, so a negative stretch counts as
  // zero.
  accumulated_ += std::max(0.0, NowSeconds() - startedAt_);
  running_ = false;
}

void MonotonicStopwatch::Reset() {
  running_ = false;
  accumulated_ = 0.0;
}

Database::DateTimeTicks MonotonicStopwatch::Elapsed() const {
  double seconds = accumulated_ + (running_ ? std::max(0.0, NowSeconds() - startedAt_) : 0.0);
  // One tick is 100 ns: 1.5 s gives 15,000,000 ticks.
  return Database::DateTimeTicks(static_cast<int64_t>(std::llround(seconds * 1e7)));
}

}  // namespace BrannicGames::EpochTime::TimeCounter
