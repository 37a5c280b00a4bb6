/*
 * Forwards analytics calls to the Firebase SDKs once sign-in has settled and the dependency check
 * has answered. Most public methods copy their arguments into a closure, which a coroutine holds
 * until the ready flag is set by InitializeAsync or by the sign-in completion. Consent and
 * GetUserId do not wait. The state lives in a shared block, because coroutines and the sign-in
 * callback can outlast the object. Without Initialize the flag stays false and waiting calls do
 * not run.
 */
#include "services/analytics/FirebaseAnalytics.hpp"

#include <atomic>
#include <exception>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"
#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseException.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/analytics/PendingCallLimit.hpp"

namespace BrannicGames::Firebase {

using Analytics::AnalyticsParameter;
using Analytics::AnalyticsParameterList;
using Engine::Sdk::FirebaseAnalyticsSdk;
using Engine::Sdk::FirebaseCrashlyticsSdk;
using Engine::Sdk::FirebaseParameter;

// Waiting coroutines own this block together with the FirebaseAnalytics object, so they can still
// read the flags after that object is gone.
struct FirebaseAnalytics::Shared {
  explicit Shared(std::shared_ptr<ILogger> logger) : logger(std::move(logger)), pendingCalls(MaxPendingCalls) {}

  std::shared_ptr<ILogger> logger;
  // Written by the sign-in completion on the SDK's thread.
  std::atomic<bool> initialized{false};
  // Set by the destructor; a waiting call checks it after each wait and ends without running its
  // work.
  std::atomic<bool> disposed{false};
  // Main thread only from here on.
  std::vector<FirebaseParameter> eventParameters;
  PendingCallLimit pendingCalls;
  bool droppedCallWarningWritten = false;
  // The player's tracking consent once it was given to the back-end; collection follows it.
  std::optional<bool> trackingConsent;
  // Raised when a signed-in user is adopted and when SetUserId's work runs, so handlers must not
  // assume one particular thread.
  Engine::Event<const std::string&> onUserIdChanged;
};

namespace {

using Shared = FirebaseAnalytics::Shared;
using Work = std::function<void(const std::shared_ptr<Shared>&)>;

// Hands every error and exception line of the engine's log to crash reporting.
class CrashReportingLogCallback final : public Engine::ILogSink {
 public:
  void Write(const Engine::LogEntry& entry) override {
    FirebaseAnalytics::HandleLog(entry.message, entry.stackTrace, entry.type);
  }
};

// Warns on the first drop only; later drops are silent, so a long wait does not flood the log.
void NoteDroppedCall(Shared& shared) {
  if (shared.droppedCallWarningWritten) return;
  shared.droppedCallWarningWritten = true;
  shared.logger->LogWarning(PackageLogTags::Analytics,
                            "The analytics platform is not ready: the oldest waiting call is dropped (at most " +
                                std::to_string(FirebaseAnalytics::MaxPendingCalls) + " wait)");
}

// Waits while the back-end is not ready, looking again every 500 ms of real time, then waits
// for the shared dependency check (whatever it answers) and runs the work. A call dropped for
// the bound, or a back-end destroyed meanwhile, ends without running it.
Engine::Task<void> RunWhenReady(std::shared_ptr<Shared> shared, Work work) {
  // A call made when the flag is already set skips the polling, so it can overtake an older call
  // that is still in its 500 ms delay. Order between such calls is not guaranteed.
  if (!shared->initialized.load()) {
    bool droppedOne = false;
    const uint64_t ticket = shared->pendingCalls.Enter(droppedOne);
    if (droppedOne) NoteDroppedCall(*shared);
    do {
      co_await Engine::Async::Delay(FirebaseAnalytics::ReadinessPollMilliseconds, Engine::TimeDomain::Realtime);
      if (shared->disposed.load() || shared->pendingCalls.TakeDropped(ticket)) co_return;
    } while (!shared->initialized.load());
    // The wait is over, so this call must stop counting towards the limit.
    shared->pendingCalls.Leave(ticket);
  }
  std::exception_ptr checkFailure;
  try {
    co_await FirebaseInitializer::CheckFirebaseDependencies();
  } catch (...) {
    checkFailure = std::current_exception();
  }
  // A failed check is logged but does not stop the call; the work still runs below.
  if (checkFailure) shared->logger->LogException(PackageLogTags::Analytics, checkFailure);
  // Checked again because the back-end may have been destroyed while the dependency check was
  // awaited.
  if (shared->disposed.load()) co_return;
  work(shared);
}

// The coroutine takes the shared pointer and the work by value: its frame outlives this call, so
// references to the caller's variables would dangle after the first suspension.
void WhenReady(const std::shared_ptr<Shared>& shared, Work work) {
  Engine::Async::Forget(RunWhenReady(shared, std::move(work)));
}

void LogEventNow(Shared& shared, const std::string& eventType, const AnalyticsParameterList& parameters) {
  // The list is reused to keep its capacity. That works because nothing suspends between filling
  // it and the LogEvent call, so two events cannot mix their parameters.
  shared.eventParameters.clear();
  for (const AnalyticsParameter& parameter : parameters) {
    // Numbers are passed on as doubles rather than as text, so the SDK receives them as numeric
    // parameters.
    if (const auto* text = std::get_if<std::string>(&parameter.parameterValue)) {
      shared.eventParameters.emplace_back(parameter.parameterKey, *text);
    } else {
      shared.eventParameters.emplace_back(parameter.parameterKey, std::get<double>(parameter.parameterValue));
    }
  }
  try {
    FirebaseAnalyticsSdk::LogEvent(eventType, shared.eventParameters);
  } catch (const Engine::Sdk::FirebaseException& error) {
    shared.logger->LogError(PackageLogTags::Analytics, error.what());
  }
}

void SetUserPropertyWhenReady(const std::shared_ptr<Shared>& shared, std::string name, std::string value) {
  WhenReady(shared, [name = std::move(name), value = std::move(value)](const std::shared_ptr<Shared>& ready) {
    ready->logger->Log(PackageLogTags::Analytics, "Setting user property " + name + " to " + value);
    FirebaseAnalyticsSdk::SetUserProperty(name, value);
  });
}

// The running sum is kept as the engine's 32-bit preference integer; it wraps instead of
// overflowing.
int32_t AddWrapping(int32_t a, int32_t b) {
  // Unsigned addition wraps by definition where signed overflow would be undefined: 2147483647
  // plus 1 gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Gives an empty name when there is no scene manager or no valid active scene; the screen event is
// then still sent.
std::string ActiveSceneName() {
  auto* scenes = Engine::SceneManager::Current();
  if (!scenes) return {};
  const Engine::Scene scene = scenes->GetActiveScene();
  return scene.IsValid() ? scene.name() : std::string();
}

// Runs on the sign-in's completion thread.
void AdoptUser(Shared& shared, const Engine::Sdk::FirebaseUser& user) {
  // Who signed in stays out of the log: the id is the player's for good.
  Engine::Log::Info("User signed in successfully");
  FirebaseAnalyticsSdk::SetUserId(user.UserId);
  FirebaseCrashlyticsSdk::SetUserId(user.UserId);
  shared.onUserIdChanged.Invoke(user.UserId);
}

// Runs on the sign-in's completion thread: it writes only the ready flag and the user ids.
void OnSignInCompleted(Shared& shared, const Engine::Sdk::SignInResult& result) {
  using Engine::Sdk::SignInOutcome;
  switch (result.Outcome) {
    // The ready flag stays false here, so waiting calls go on polling until they are dropped or
    // the back-end is destroyed.
    case SignInOutcome::Canceled:
      Engine::Log::Error("SignInAnonymouslyAsync was canceled.");
      return;
    case SignInOutcome::Failed:
      Engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + result.ErrorText);
      // Offline: analytics still works, without a user; the SDK sends once it is online.
      if (result.ErrorText.find(FirebaseAnalytics::OFFLINE_ERROR) != std::string::npos) shared.initialized = true;
      return;
    case SignInOutcome::Succeeded:
      // The user is adopted before the flag is set, so calls released by the flag find the user id
      // already given to the SDKs. A success without a user still makes the back-end ready.
      if (result.User) AdoptUser(shared, *result.User);
      shared.initialized = true;
      return;
  }
}

Engine::Task<void> InitializeAsync(std::shared_ptr<Shared> shared) {
  // Collection stays off when the player has not agreed: start-up applies the stored answer
  // before the back-ends start.
  FirebaseAnalyticsSdk::SetAnalyticsCollectionEnabled(shared->trackingConsent.value_or(true));
  shared->eventParameters.reserve(16);
  // A user kept from an earlier sign-in makes the back-end ready at once, with no new sign-in.
  if (auto user = Engine::Sdk::FirebaseAuthSdk::CurrentUser()) {
    AdoptUser(*shared, *user);
    shared->initialized = true;
    co_return;
  }
  // The callback holds the state weakly, so a sign-in that ends after the state is gone is ignored
  // instead of keeping it alive.
  std::weak_ptr<Shared> weak = shared;
  Engine::Sdk::FirebaseAuthSdk::SignInAnonymously([weak](const Engine::Sdk::SignInResult& result) {
    if (auto alive = weak.lock()) OnSignInCompleted(*alive, result);
  });
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics(std::shared_ptr<ILogger> logger)
    : shared(std::make_shared<Shared>(std::move(logger))), crashLogCallback(std::make_shared<CrashReportingLogCallback>()) {
  // Registered at construction, so errors logged before Initialize reach crash reporting too. The
  // same pointer is kept for the destructor to remove.
  Engine::Log::AddSink(crashLogCallback);
}

// Does not wait for pending calls; they notice the flag at their next check and end by themselves.
FirebaseAnalytics::~FirebaseAnalytics() {
  Engine::Log::RemoveSink(crashLogCallback);
  shared->disposed = true;
}

// Lets only errors and exceptions through. The message goes first because Crashlytics attaches
// earlier log lines to the exception report that follows.
void FirebaseAnalytics::HandleLog(std::string_view logString, std::string_view stackTrace, Engine::LogType type) {
  if (type != Engine::LogType::Error && type != Engine::LogType::Exception) return;
  FirebaseCrashlyticsSdk::Log(logString);
  FirebaseCrashlyticsSdk::LogException(stackTrace);
}

void FirebaseAnalytics::Initialize() { Engine::Async::Forget(InitializeAsync(shared)); }

// Adapts work that takes a plain reference to the free function of the same name. The namespace
// qualifier is needed because this member hides that function.
void FirebaseAnalytics::WhenReady(std::function<void(Shared&)> work) {
  Firebase::WhenReady(shared, [work = std::move(work)](const std::shared_ptr<Shared>& ready) { work(*ready); });
}

// The parameters are copied into the closure, so changes the caller makes to its list while the
// event waits do not alter what is sent.
void FirebaseAnalytics::SendEvent(const std::string& eventType, const AnalyticsParameterList& parameters) {
  WhenReady([eventType, parameters](Shared& ready) { LogEventNow(ready, eventType, parameters); });
}

// Sends every value as text, in the map's key order.
void FirebaseAnalytics::SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) {
  WhenReady([eventType, parameters](Shared& ready) {
    ready.eventParameters.clear();
    for (const auto& [key, value] : parameters) ready.eventParameters.emplace_back(key, value);
    try {
      FirebaseAnalyticsSdk::LogEvent(eventType, ready.eventParameters);
    } catch (const Engine::Sdk::InitializationException& error) {
      ready.logger->LogError(PackageLogTags::Analytics, error.what());
    }
  });
}

void FirebaseAnalytics::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
  SetUserPropertyWhenReady(shared, propertyName, propertyValue);
}

void FirebaseAnalytics::IncrementUserProperty(const std::string& propertyName, int32_t increment) {
  Firebase::WhenReady(shared, [propertyName, increment](const std::shared_ptr<Shared>& ready) {
    // The sum is read when the work runs, not when the call is made, so several waiting increments
    // add up: a stored 5 with increments 3 and 2 becomes 8, then 10. An increment dropped while
    // waiting is not counted.
    const std::string key = PROPERTY_PREFIX + propertyName;
    const int32_t sum = AddWrapping(Engine::Preferences::GetInt(key, 0), increment);
    Engine::Preferences::SetInt(key, sum);
    // Goes through the wait a second time. The sum is stored before that, so the count is kept
    // even if this update never runs.
    SetUserPropertyWhenReady(ready, propertyName, std::to_string(sum));
  });
}

void FirebaseAnalytics::SetScreen(const std::string& screenName) {
  WhenReady([screenName](Shared& ready) {
    // The scene name is read when the work runs, so after a long wait it may belong to a later
    // scene than the one active at the call.
    const AnalyticsParameterList parameters{
        AnalyticsParameter(FirebaseAnalyticsSdk::ParameterScreenName, screenName),
        AnalyticsParameter(FirebaseAnalyticsSdk::ParameterScreenClass, ActiveSceneName())};
    LogEventNow(ready, FirebaseAnalyticsSdk::EventScreenView, parameters);
  });
}

// Empty until the back-end is ready. After that it is the signed-in user's id, not an id given
// through SetUserId.
std::string FirebaseAnalytics::GetUserId() {
  if (!shared->initialized.load()) return {};
  auto user = Engine::Sdk::FirebaseAuthSdk::CurrentUser();
  return user ? user->UserId : std::string();
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
  WhenReady([userId](Shared& ready) {
    FirebaseCrashlyticsSdk::SetUserId(userId);
    FirebaseAnalyticsSdk::SetUserId(userId);
    ready.onUserIdChanged.Invoke(userId);
  });
}

// Purchases, ad impressions and pause changes are accepted and ignored by this back-end.
void FirebaseAnalytics::LogPurchase(const std::string&, const Engine::Sdk::StoreProduct&) {}
void FirebaseAnalytics::LogAdImpression(double, const std::string&, const std::string&, const std::string&,
                                        const std::string&) {}
void FirebaseAnalytics::ApplicationPauseChanged(bool) {}
void FirebaseAnalytics::SetUserTrackingConsent(bool agreed) {
  // Stored as well as applied, because InitializeAsync sets collection again and would otherwise
  // fall back to enabled. Applying it at once means a refusal does not wait for sign-in.
  shared->trackingConsent = agreed;
  FirebaseAnalyticsSdk::SetAnalyticsCollectionEnabled(agreed);
}

// Reflects the sign-in flag alone; the dependency check may still be running when this is true.
bool FirebaseAnalytics::IsReady() const { return shared->initialized.load(); }

Engine::Event<const std::string&>& FirebaseAnalytics::OnUserIdChanged() { return shared->onUserIdChanged; }

}  // namespace BrannicGames::Firebase
