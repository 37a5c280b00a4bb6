/*
 * Answers dependency checks through tasks, steered by a plain static state without a lock. A check
 * is counted and logged, then either answered at once or kept as an open task source. Releasing
 * the held sources answers them with the knobs as they are at that moment, not as they were at the
 * request.
 */
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"

#include <vector>

#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"

namespace Engine::Sdk {
namespace {

struct AppState {
  FirebaseLogLevel logLevel = FirebaseLogLevel::Info;
  DependencyStatus status = DependencyStatus::Available;
  std::exception_ptr failure;
  bool hold = false;
  std::vector<TaskCompletionSource<DependencyStatus>> held;
  int checks = 0;
};

AppState& State() {
  static AppState state;
  return state;
}

void Answer(TaskCompletionSource<DependencyStatus>& source) {
  // A failure outranks the status; the status is kept and answers again once the failure is null.
  if (State().failure) {
    source.SetException(State().failure);
  } else {
    source.SetResult(State().status);
  }
}

}  // namespace

void FirebaseAppSdk::SetLogLevel(FirebaseLogLevel level) {
  State().logLevel = level;
  Log::Info("[FirebaseAppSdk] SetLogLevel " + EnumToString(level));
}

FirebaseLogLevel FirebaseAppSdk::LogLevel() { return State().logLevel; }

Task<DependencyStatus> FirebaseAppSdk::CheckAndFixDependenciesAsync() {
  ++State().checks;
  Log::Info("[FirebaseAppSdk] CheckAndFixDependenciesAsync");
  TaskCompletionSource<DependencyStatus> source;
  if (State().hold) {
    // The stored copy later answers the task returned below, so this relies on copies of a source
    // sharing one task.
    State().held.push_back(source);
  } else {
    Answer(source);
  }
  return source.GetTask();
}

void FirebaseAppSdk::SetDependencyStatus(DependencyStatus status) { State().status = status; }
void FirebaseAppSdk::SetDependencyCheckFailure(std::exception_ptr failure) { State().failure = std::move(failure); }
void FirebaseAppSdk::SetHoldDependencyCheck(bool hold) { State().hold = hold; }

int FirebaseAppSdk::CompleteDependencyChecks() {
  std::vector<TaskCompletionSource<DependencyStatus>> held;
  // Emptying the shared list first keeps a check started during the answers out of the vector
  // being looped over; with hold still on it waits for the next release.
  held.swap(State().held);
  for (auto& source : held) Answer(source);
  return static_cast<int>(held.size());
}

int FirebaseAppSdk::DependencyCheckCalls() { return State().checks; }

void FirebaseAppSdk::Reset() {
  State().logLevel = FirebaseLogLevel::Info;
  State().status = DependencyStatus::Available;
  State().failure = nullptr;
  State().hold = false;
  State().held.clear();
  State().checks = 0;
}

}  // namespace Engine::Sdk
