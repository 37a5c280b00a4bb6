#pragma once

#include <functional>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Engine {

// What a routine waits on between two of its steps, in the engine's usual vocabulary. Each
// instruction is a description: Wait() starts one wait, counted from the frame it is called
// in, on the running frame loop's scheduler (and so follows its delay rule).
//
//   co_await WaitForSeconds(0.5f).Wait(token);
class WaitInstruction {
 public:
  virtual ~WaitInstruction() = default;
  // Needs a running frame loop; a cancelled token ends the wait with OperationCanceledException.
  virtual Task<void> Wait(CancellationToken token) const = 0;
};

// Seconds of game time, under the time scale (held at time scale 0).
class WaitForSeconds final : public WaitInstruction {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  Task<void> Wait(CancellationToken token) const override;

 private:
  float seconds_;
};

// Seconds of the real clock, whatever the time scale.
class WaitForSecondsRealtime final : public WaitInstruction {
 public:
  explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
  Task<void> Wait(CancellationToken token) const override;

 private:
  float seconds_;
};

// The end of the current frame, after rendering.
class WaitForEndOfFrame final : public WaitInstruction {
 public:
  Task<void> Wait(CancellationToken token) const override;
};

// The next fixed step (none run while the time scale is 0).
class WaitForFixedUpdate final : public WaitInstruction {
 public:
  Task<void> Wait(CancellationToken token) const override;
};

// Until the predicate holds: at once when it already does, else tested in each update phase.
class WaitUntil final : public WaitInstruction {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  Task<void> Wait(CancellationToken token) const override;

 private:
  std::function<bool()> predicate_;
};

// While the predicate holds: the reverse of WaitUntil.
class WaitWhile final : public WaitInstruction {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  Task<void> Wait(CancellationToken token) const override;

 private:
  std::function<bool()> predicate_;
};

// A wait of the game's own: over once keepWaiting() reads false, asked in each update phase.
class CustomYieldInstruction : public WaitInstruction {
 public:
  virtual bool keepWaiting() const = 0;
  // The instruction must outlive the wait.
  Task<void> Wait(CancellationToken token) const override;
};

}  // namespace Engine
