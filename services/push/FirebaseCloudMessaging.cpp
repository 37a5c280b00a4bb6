/*
 * Sets up push messaging once and turns the SDK's callbacks into log lines and analytics events.
 * Init stores the logger and analytics service in one process-wide state, then SetUp checks the
 * dependencies and subscribes the handlers, which read that state. The completion source kept
 * there lets overlapping Init calls share one set-up, and its result decides whether a later call
 * returns at once or tries again.
 */
#include "services/push/FirebaseCloudMessaging.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdk/push/FirebaseMessagingSdk.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/push/FirebaseAnalyticsEventData.hpp"

namespace BrannicGames::Firebase {
namespace {

using Engine::Sdk::FirebaseMessagingSdk;

struct MessagingState {
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Analytics::IAnalytics> analytics;
  // Empty before the first Init, pending while a set-up runs, then completed with its result.
  std::optional<Engine::TaskCompletionSource<bool>> initializingTask;
};

MessagingState& State() {
  static MessagingState state;
  return state;
}

// Needs a stored logger. The handlers may rely on it because Init stores the logger before SetUp
// subscribes them.
void Log(const std::string& message) { State().logger->Log(PackageLogTags::Firebase, message); }

// The token is an account secret of the device: only its arrival is logged.
void OnTokenReceived(const Engine::Sdk::TokenReceivedEventArgs*) { Log("Received Registration Token: "); }

// Sorts out messages step by step: null arguments or a null message raise an error event, a
// message without an id gets only a warning, and one that was not opened from its notification is
// just logged. What remains is reported as a launch origin.
void OnMessageReceived(const Engine::Sdk::MessageReceivedEventArgs* args) {
  if (!args) {
    FirebaseCloudMessaging::Error("EventArgs of firebase messaging is null.");
    return;
  }
  const auto& message = args->Message;
  if (!message) {
    FirebaseCloudMessaging::Error("Message from firebase messaging is null.");
    return;
  }
  if (message->MessageId.empty()) {
    State().logger->LogWarning(PackageLogTags::Firebase, "Received firebase messaging without MessageID. Ignoring it.");
    return;
  }
  Log("Received a new message from: " + message->From);
  Log("Message ID" + message->MessageId);
  if (!message->NotificationOpened) {
    Log("App was not initialized from firebase notification.");
    return;
  }
  for (const auto& [key, value] : message->Data) Log("Firebase message data :" + key + " - " + value);
  std::optional<std::string> pushId;
  if (auto found = message->Data.find(FirebaseCloudMessaging::PUSH_ID_KEY); found != message->Data.end()) {
    pushId = found->second;
  } else {
    // A missing push id does not stop the report: the error event goes out first, then the
    // launch-origin event with an empty id.
    FirebaseCloudMessaging::Error("Missing id to identify push notification.");
  }
  State().analytics->SendEvent(FirebaseAnalyticsEventData::FirebaseLaunchOriginEventData(pushId));
  Log("App was initialized from firebase notification.");
}

Engine::Task<bool> SetUp(std::shared_ptr<ILogger> logger) {
  const bool dependenciesOk = co_await FirebaseInitializer::CheckFirebaseDependencies();
  if (!dependenciesOk) {
    logger->LogError(PackageLogTags::Firebase,
                     "Firebase dependencies check failed, cannot initialize Firebase Cloud Messaging.");
    co_return false;
  }
  FirebaseMessagingSdk::SetTokenRegistrationOnInitEnabled(true);
  FirebaseMessagingSdk::SetDeliveryMetricsExportEnabled(true);
  // Subscribing comes after the dependency check, so an attempt that fails the check leaves no
  // handler behind to be added twice by the next one.
  FirebaseMessagingSdk::TokenReceived().Add(&OnTokenReceived);
  FirebaseMessagingSdk::MessageReceived().Add(&OnMessageReceived);
  co_return true;
}

}  // namespace

Engine::Task<bool> FirebaseCloudMessaging::Init(std::shared_ptr<ILogger> logger,
                                                std::shared_ptr<Analytics::IAnalytics> analytics) {
  auto& state = State();
  if (state.initializingTask) {
    if (!state.initializingTask->IsCompleted()) {
      logger->LogWarning(PackageLogTags::Firebase,
                         "Firebase Cloud Message is already initializing/initialized. Waiting for result");
      const Engine::Task<bool> running = state.initializingTask->GetTask();
      co_return co_await running;
    }
    // The earlier set-up has completed here, so its result can be read without waiting: true is
    // final, false falls through to a new attempt.
    if (state.initializingTask->GetTask().GetResult()) co_return true;
    logger->LogWarning(PackageLogTags::Firebase, "Firebase Cloud Message failed to initialize last time. Trying again.");
  }

  Engine::TaskCompletionSource<bool> source;
  // Stored before the first co_await, so that a call arriving while SetUp is suspended finds a
  // pending source and waits instead of subscribing the handlers again.
  state.initializingTask = source;
  state.logger = logger;
  // A retry replaces the logger and analytics service of the failed attempt; calls that wait or
  // find the set-up done leave the stored ones alone.
  state.analytics = std::move(analytics);
  logger->Log(PackageLogTags::Firebase, "Initializing Cloud Messaging setup.");
  bool succeeded = false;
  std::exception_ptr failure;
  try {
    succeeded = co_await SetUp(logger);
  } catch (...) {
    failure = std::current_exception();
  }
  // A set-up that throws counts as failed, so later callers try again instead of waiting.
  if (failure) logger->LogException(PackageLogTags::Firebase, failure);
  if (succeeded) {
    logger->Log(PackageLogTags::Firebase, "Cloud Messaging setup succeeded.");
  } else {
    logger->LogError(PackageLogTags::Firebase, "Cloud Messaging setup failed.");
  }
  // Releases the callers waiting on this attempt. It is reached after an exception too, because
  // the catch above only keeps the exception for logging.
  if (!source.IsCompleted()) source.SetResult(succeeded);
  co_return succeeded;
}

void FirebaseCloudMessaging::Error(const std::string& error) {
  // Before the first Init there is no logger or analytics service yet: the engine's log still
  // gets the problem.
  if (State().logger) {
    State().logger->LogError(PackageLogTags::Firebase, error);
  } else {
    Engine::Log::Error(error);
  }
  // Without an analytics service the problem is logged but no event is sent.
  if (State().analytics) State().analytics->SendEvent(FirebaseAnalyticsEventData::CloudMessagingErrorEventData(error));
}

void FirebaseCloudMessaging::ResetForTests() {
  FirebaseMessagingSdk::TokenReceived().Remove(&OnTokenReceived);
  FirebaseMessagingSdk::MessageReceived().Remove(&OnMessageReceived);
  State() = MessagingState();
}

}  // namespace BrannicGames::Firebase
