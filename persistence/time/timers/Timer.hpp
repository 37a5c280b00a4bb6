#pragma once

#include <functional>
#include <memory>

#include "persistence/database/DateTime.hpp"
#include "persistence/time/timers/ConditionWatcher.hpp"
#include "persistence/time/timers/ITimerFactory.hpp"
#include "persistence/time/timers/StopWatch.hpp"

namespace BrannicGames {

// The timer library's service: waits in scaled game time run on one host component, plus
// millisecond Unix-time conversions and a one-shot query of the server's date.
class Timer : public ITimerFactory {
 public:
  // Becomes the instance, and its listener the host, of the static operations.
  explicit Timer(TimerListener& timerListener);
  ~Timer() override;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // The last one constructed (null once it is gone), and its host.
  static Timer* Instance();
  static TimerListener* TimerHost();

  // The static operations need a host: without one they throw std::logic_error.
  static std::shared_ptr<StopWatch> RunWithDelay(float time, std::function<void()> callback, int repetitions);
  static std::shared_ptr<ConditionWatcher> RunWhenCondition(ConditionCheckCallback condition,
                                                            std::function<void()> callback);
  // Calls back when the condition holds or the time-out has passed; the condition is still
  // evaluated every time after the time-out.
  static std::shared_ptr<ConditionWatcher> RunWhenConditionOrTimeout(ConditionCheckCallback condition,
                                                                     std::function<void()> callback, float timeout);
  // The callback runs after the current frame.
  static std::shared_ptr<StopWatch> RunAsync(std::function<void()> callback);

  // 1970-01-01 00:00:00 UTC plus that many milliseconds (rounded to whole milliseconds);
  // throws std::out_of_range outside the range of date-times.
  static Database::DateTime FromUnixTime(double unixTime);
  static double ToUnixTime(Database::DateTime date);

  // Asks the back-end for its date and hands it to the action with true, or the minimum date
  // with false. The request never holds up the frames: on a thread with a frame loop it runs
  // on a worker and the action runs on this thread in a later frame; on any other thread the
  // call blocks for up to two seconds and runs the action before it returns.
  static void GetDateTimeOnUTC(std::function<void(Database::DateTime, bool)> action);

  std::shared_ptr<ITimer> CreateTimer(float timeInSeconds, std::function<void()> callback) override;

 private:
  static TimerListener& RequireHost();
};

}  // namespace BrannicGames
