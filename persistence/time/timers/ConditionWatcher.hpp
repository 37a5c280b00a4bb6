#pragma once

#include <functional>
#include <memory>

#include "persistence/time/timers/Wait.hpp"

namespace BrannicGames {

using ConditionCheckCallback = std::function<bool()>;

// Calls back once, at the end of the first frame after its start at which the condition holds
// and it is not paused.
class ConditionWatcher : public Wait {
 public:
  // Started at once; a missing condition or callback is logged and the watcher not started.
  static std::shared_ptr<ConditionWatcher> Create(TimerListener* host, ConditionCheckCallback condition,
                                                  std::function<void()> callback);

 protected:
  Engine::Task<void> WaitAndDo(std::shared_ptr<Wait> keepAlive, Engine::CancellationToken token) override;
  std::string RefusalPrefix() const override { return "[ConditionWatcher] "; }

 private:
  ConditionWatcher(TimerListener* host, std::function<void()> callback) : Wait(host, std::move(callback)) {}

  ConditionCheckCallback conditionCheck;
};

}  // namespace BrannicGames
