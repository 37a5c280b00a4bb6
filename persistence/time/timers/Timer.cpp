/*
 * Keeps one current Timer and its host in static storage, and starts the library's waits on that
 * host. The static operations go through RequireHost, so a Timer has to be constructed before any
 * wait is requested. The date query has a coroutine path and a blocking path; both turn a failed
 * request into a connection error and meet in Deliver, which reports the outcome to the action.
 */
#include "persistence/time/timers/Timer.hpp"

#include <cmath>
#include <stdexcept>

#include "persistence/time/ServerTimeExchange.hpp"
#include "persistence/time/UnixTimestampExtension.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/net/HttpClient.hpp"

namespace BrannicGames {
namespace {

// A static inside a function is created on first use, so it does not depend on the order in which
// other globals are initialized. The pointer does not own the Timer.
Timer*& CurrentInstance() {
  static Timer* instance = nullptr;
  return instance;
}

Engine::Ref<TimerListener>& CurrentHost() {
  static Engine::Ref<TimerListener> host;
  return host;
}

const Database::DateTime kMinDate = Database::FromTicks(0);

// Hands the outcome of the date request to the action, with the log line for a request that
// got no usable answer.
void Deliver(const Engine::HttpResponse& response, const std::function<void(Database::DateTime, bool)>& action) {
  if (response.result == Engine::HttpResult::ConnectionError) {
    Engine::Log::Info("Was not possible to receive answer");
    action(kMinDate, false);
    return;
  }
  // Any status but 200 counts as a failure without a log line, even when the response carries a
  // date header.
  if (response.statusCode != 200) {
    action(kMinDate, false);
    return;
  }
  std::optional<std::string> header = response.GetHeader(EpochTime::ServerTimeExchange::DateHeaderName);
  std::optional<Database::DateTime> date =
      header ? EpochTime::ServerTimeExchange::ParseServerDate(*header) : std::optional<Database::DateTime>();
  if (!date) {
    Engine::Log::Info("Was not possible to receive answer");
    action(kMinDate, false);
    return;
  }
  action(*date, true);
}

// The action is taken by value because it has to live in the coroutine across the wait, after
// GetDateTimeOnUTC has returned.
Engine::Task<void> FetchServerDate(std::function<void(Database::DateTime, bool)> action) {
  Engine::HttpResponse response;
  try {
    response = co_await Engine::HttpClient::Default().GetAsync(EpochTime::ServerTimeExchange::BlockingRequest());
  } catch (const Engine::OperationCanceledException&) {
    co_return;  // the application is quitting
  } catch (const std::exception& error) {
    response.result = Engine::HttpResult::ConnectionError;
    response.error = error.what();
  }
  // Kept outside the try block: an exception thrown by the action would otherwise pass for a
  // failed request and the action would be called a second time.
  Deliver(response, action);
}

}  // namespace

Timer::Timer(TimerListener& timerListener) {
  CurrentInstance() = this;
  CurrentHost() = Engine::Ref<TimerListener>(&timerListener);
}

Timer::~Timer() {
  // A newer Timer may have taken over, and destroying the older one must not unregister it. The
  // reverse does not hold: when the newer one goes, the older is not put back and the static
  // operations have no host.
  if (CurrentInstance() == this) {
    CurrentInstance() = nullptr;
    CurrentHost().Reset();
  }
}

Timer* Timer::Instance() { return CurrentInstance(); }

TimerListener* Timer::TimerHost() { return CurrentHost().Get(); }

TimerListener& Timer::RequireHost() {
  TimerListener* host = TimerHost();
  if (!host) throw std::logic_error("The timer library has no host: construct a Timer with a TimerListener first");
  return *host;
}

std::shared_ptr<StopWatch> Timer::RunWithDelay(float time, std::function<void()> callback, int repetitions) {
  return StopWatch::Create(&RequireHost(), time, std::move(callback), repetitions);
}

std::shared_ptr<ConditionWatcher> Timer::RunWhenCondition(ConditionCheckCallback condition,
                                                          std::function<void()> callback) {
  return ConditionWatcher::Create(&RequireHost(), std::move(condition), std::move(callback));
}

std::shared_ptr<ConditionWatcher> Timer::RunWhenConditionOrTimeout(ConditionCheckCallback condition,
                                                                   std::function<void()> callback, float timeout) {
  // Shared by both lambdas because each can run after this function has returned. The time-out
  // merely sets the flag; the watcher sees it at its next check, so the callback still has a
  // single place to run from.
  auto timeOver = std::make_shared<bool>(false);
  RunWithDelay(timeout, [timeOver] { *timeOver = true; }, 1);
  return RunWhenCondition(
      [condition = std::move(condition), timeOver] {
        bool holds = condition();
        return holds || *timeOver;
      },
      std::move(callback));
}

std::shared_ptr<StopWatch> Timer::RunAsync(std::function<void()> callback) {
  // Relies on StopWatch::WaitAndDo waiting for an end of frame before its first check; with a
  // length of zero the callback is then due at once.
  return RunWithDelay(0.0f, std::move(callback), 1);
}

Database::DateTime Timer::FromUnixTime(double unixTime) {
  constexpr double limit = 1000.0 * 253402300800.0;
  // The finite test is needed for NaN, which would slip through both comparisons. The range is
  // checked before llround, whose result is unspecified for values that do not fit. Halves round
  // away from zero, so 1.5 becomes 2 milliseconds.
  if (!std::isfinite(unixTime) || unixTime < -62135596800000.0 || unixTime >= limit)
    throw std::out_of_range("Unix time in milliseconds is outside the range of date-times");
  auto milliseconds = std::chrono::milliseconds(std::llround(unixTime));
  return Database::DateTime(std::chrono::duration_cast<Database::DateTimeTicks>(milliseconds));
}

double Timer::ToUnixTime(Database::DateTime date) {
  // Counted in double, so parts of a millisecond survive here although FromUnixTime rounds them
  // away.
  return std::chrono::duration<double, std::milli>(date.time_since_epoch()).count();
}

void Timer::GetDateTimeOnUTC(std::function<void(Database::DateTime, bool)> action) {
  if (Engine::FrameLoop::Current()) {
    FetchServerDate(std::move(action)).Forget();
    return;
  }
  Engine::HttpResponse response;
  try {
    response = Engine::HttpClient::Default().Get(EpochTime::ServerTimeExchange::BlockingRequest());
  } catch (const std::exception& error) {
    response.result = Engine::HttpResult::ConnectionError;
    response.error = error.what();
  }
  Deliver(response, action);
}

std::shared_ptr<ITimer> Timer::CreateTimer(float timeInSeconds, std::function<void()> callback) {
  // Handed out idle with -1 repetitions: nothing runs until the caller calls Start, and then it
  // repeats until Stop.
  return StopWatch::CreateIdle(&RequireHost(), timeInSeconds, std::move(callback), -1);
}

}  // namespace BrannicGames
