#include "services/analytics/FirebaseInitializer.hpp"

#include <exception>
#include <optional>

#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"

namespace BrannicGames::Firebase {
namespace {

// The check of this run: empty until the first caller starts it. Main thread only.
std::optional<Engine::TaskCompletionSource<bool>>& DependenciesCheckCompletionSource() {
  static std::optional<Engine::TaskCompletionSource<bool>> source;
  return source;
}

}  // namespace

Engine::Task<bool> FirebaseInitializer::CheckFirebaseDependencies() {
  auto& shared = DependenciesCheckCompletionSource();
  if (shared) {
    if (shared->IsCompleted()) co_return shared->GetTask().GetResult();
    Engine::Log::Info("[Firebase] Dependencies check already running, waiting for result...");
    const Engine::Task<bool> running = shared->GetTask();
    co_return co_await running;
  }

  Engine::TaskCompletionSource<bool> source;
  shared = source;
  Engine::Log::Info("[Firebase] Checking dependencies ...");
  Engine::Sdk::DependencyStatus status = Engine::Sdk::DependencyStatus::UnavailableOther;
  std::exception_ptr failure;
  try {
    status = co_await Engine::Sdk::FirebaseAppSdk::CheckAndFixDependenciesAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The caller that started the check gets the SDK's error; everyone waiting with it, and
    // every later caller, gets false instead of waiting for ever.
    if (!source.IsCompleted()) source.SetResult(false);
    std::rethrow_exception(failure);
  }

  const bool available = status == Engine::Sdk::DependencyStatus::Available;
  if (available) {
    Engine::Log::Info("[Firebase] dependencies ok.");
  } else {
    Engine::Log::Error("[Firebase] Could not resolve all Firebase dependencies: " + Engine::EnumToString(status));
  }
  if (!source.IsCompleted()) source.SetResult(available);
  co_return available;
}

void FirebaseInitializer::ResetForTests() { DependenciesCheckCompletionSource().reset(); }

}  // namespace BrannicGames::Firebase
