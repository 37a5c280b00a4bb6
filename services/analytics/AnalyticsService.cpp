#include "services/analytics/AnalyticsService.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/loop/Application.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/random/Random.hpp"
#include "platform/random/SystemRandom.hpp"
#include "platform/text/Utf16Length.hpp"

namespace BrannicGames::Analytics {
namespace {

constexpr std::string_view kUniqueStringAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kUniqueStringRandomCharacters = 10;

// One text buffer serves every event log line and every unique string, so an event costs no
// new allocation once it has grown; it is cleared before each use (main thread only).
std::string& SharedBuilder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(1000);
    return text;
  }();
  builder.clear();
  return builder;
}

// 32 hexadecimal digits drawn once per app run from the system's entropy.
const std::string& RunIdentifier() {
  static const std::string identifier = [] {
    Engine::SystemRandom random;
    std::string text;
    for (int i = 0; i < 2; ++i) {
      std::array<char, 17> digits{};
      std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(random.NextUInt64()));
      text += digits.data();
    }
    return text;
  }();
  return identifier;
}

// "MM/dd/yyyy HH:mm:ss", the same in every region.
std::string DateTimeText(std::chrono::local_seconds time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return text.data();
}

void Check(bool withinLimit, std::string_view message) {
  if (!withinLimit) throw std::invalid_argument(std::string(message));
}

}  // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {
  if (!this->logger) throw std::invalid_argument("AnalyticsService needs a logger");
}

void AnalyticsService::AddAnalyticsSystem(const std::vector<std::shared_ptr<IAnalyticsSystem>>& systemsToAdd) {
  for (const auto& system : systemsToAdd) {
    if (!system) throw std::invalid_argument("AnalyticsService: an analytics system to add is null");
  }
  analyticsSystems.insert(analyticsSystems.end(), systemsToAdd.begin(), systemsToAdd.end());
}

void AnalyticsService::Initialize() {
  for (const auto& system : Systems()) system->Initialize();
  isInitialized = true;
  // Taken out first: an event sent while the queue goes out (by a back-end or a subscriber)
  // goes out at once and must not change the list being walked.
  std::vector<AnalyticsEventData> queued = std::exchange(cachedEventDataToSend, {});
  for (const auto& eventData : queued) SendEvent(eventData);
}

void AnalyticsService::SetScreen(const std::string& screenName) {
  logger->Log(PackageLogTags::Analytics, "SetScreen :: " + screenName);
  for (const auto& system : Systems()) system->SetScreen(screenName);
}

void AnalyticsService::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
  for (const auto& system : Systems()) system->SetUserProperty(propertyName, propertyValue);
}

void AnalyticsService::IncrementUserProperty(const std::string& propertyName, int32_t increment) {
  for (const auto& system : Systems()) system->IncrementUserProperty(propertyName, increment);
}

void AnalyticsService::LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product,
                                   bool isValid) {
  // Purchases from development builds are test purchases; they must not count as revenue.
  if (!isValid || Engine::Application::isDebugBuild()) return;
  for (const auto& system : Systems()) system->LogPurchase(purchaseEvent, product);
  onLogPurchase.Invoke(PurchaseAnalyticsInfo{purchaseEvent, product, true});
}

void AnalyticsService::SendEvent(const std::string& eventName, AnalyticsParameterListPtr eventParameters) {
  if (!eventParameters) eventParameters = std::make_shared<AnalyticsParameterList>();
  if (!isInitialized) {
    // Checked when it goes out: the limits are the back-ends', and none is running yet.
    cachedEventDataToSend.emplace_back(eventName, eventParameters);
    logger->Log(PackageLogTags::Analytics,
                "Analytics '" + eventName + "' was cached to be send after the analytics initialization.");
    return;
  }
  SendInitializedEvent(eventName, eventParameters);
}

void AnalyticsService::SendEvent(const AnalyticsEventData& analyticsEventData) {
  SendEvent(analyticsEventData.Name, analyticsEventData.Parameters);
}

void AnalyticsService::SendInitializedEvent(const std::string& eventName,
                                            const AnalyticsParameterListPtr& eventParameters) {
  // Game code reports events in the middle of its own work: a bad event or a failing back-end
  // costs that event and one error line, never the caller's operation.
  try {
    logger->Log(PackageLogTags::Analytics, BuildEventLogLine(eventName, *eventParameters));
    for (const auto& system : Systems()) system->SendEvent(eventName, *eventParameters);
    onLogEvent.Invoke(EventAnalyticsInfo{eventName, eventParameters});
  } catch (const std::exception& error) {
    LogEventFailure(error.what());
  } catch (...) {
    LogEventFailure("Analytics event '" + eventName + "' failed with an unknown error");
  }
}

void AnalyticsService::LogEventFailure(const std::string& message) const {
  try {
    logger->LogError(PackageLogTags::Analytics, message);
  } catch (...) {
    // The failure stays unreported rather than escaping into the game code that sent the event.
  }
}

std::string AnalyticsService::BuildEventLogLine(const std::string& eventName,
                                                const AnalyticsParameterList& eventParameters) {
  Check(Engine::Utf16Length(eventName) <= MaxEventNameLength, EventNameIsLargerThanLimitErrorMessage);
  Check(eventParameters.size() <= MaxEventParameterCount, NumberOfEventParametersIsAboveLimitErrorMessage);
  std::string& line = SharedBuilder();
  line += "[";
  line += eventName;
  line += ":";
  for (const auto& parameter : eventParameters) {
    Check(Engine::Utf16Length(parameter.parameterKey) <= MaxEventParameterNameLength,
          EventParameterNameIsLargerThanLimitErrorMessage);
    Check(Engine::Utf16Length(parameter.ValueText()) <= MaxEventParameterValueLength,
          EventParameterValueIsLargerThanLimitErrorMessage);
    line += "\n    ";
    line += parameter.ToString();
    line += ",";
  }
  if (!eventParameters.empty()) line.pop_back();
  line += "]";
  return line;
}

void AnalyticsService::LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                                       const std::string& unitId, const std::string& placementId) {
  for (const auto& system : Systems()) system->LogAdImpression(value, currencyCode, adNetwork, unitId, placementId);
  onLogAdImpression.Invoke(AdImpressionAnalyticsInfo{value, currencyCode, adNetwork, unitId, placementId});
}

void AnalyticsService::SetUserId(const std::string& userId) {
  for (const auto& system : Systems()) system->SetUserId(userId);
}

std::vector<std::string> AnalyticsService::GetUserIds() {
  std::vector<std::string> userIds;
  for (const auto& system : Systems()) userIds.push_back(system->GetUserId());
  return userIds;
}

std::string AnalyticsService::GenerateUniqueString() {
  const auto now = std::chrono::floor<std::chrono::seconds>(Engine::DeviceClock::LocalNow());
  std::string& text = SharedBuilder();
  text += RunIdentifier();
  text += DateTimeText(now);
  for (int i = 0; i < kUniqueStringRandomCharacters; ++i) {
    text += kUniqueStringAlphabet[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(kUniqueStringAlphabet.size())))];
  }
  return text;
}

void AnalyticsService::SetUserTrackingConsent(bool agreed) {
  for (const auto& system : Systems()) system->SetUserTrackingConsent(agreed);
}

void AnalyticsService::ApplicationPauseChanged(bool pause) {
  for (const auto& system : Systems()) system->ApplicationPauseChanged(pause);
}

}  // namespace BrannicGames::Analytics
