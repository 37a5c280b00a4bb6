/*
 * Puts the process-wide state behind the back-end tests into a known condition before each test
 * and again after it. The constructor points storage at the test's own folder and resets the SDKs;
 * the destructor undoes both.
 */
#include "tests/services/backends/BackendsFixture.hpp"

#include <cmath>

#include "platform/loop/Time.hpp"
#include "platform/sdk/attribution/SingularSdk.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"
#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"
#include "platform/sdk/push/FirebaseMessagingSdk.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/push/FirebaseCloudMessaging.hpp"

namespace Vantorel::Testing {

BackendsFixture::BackendsFixture() : logger(std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig())) {
  Engine::StoragePaths::SetPersistentDataPath(folder.Path());
  ResetOutsideServices();
}

BackendsFixture::~BackendsFixture() {
  // This body runs before the members are destroyed, so the data path is restored while the
  // temporary folder still exists.
  ResetOutsideServices();
  Engine::Time::SetTimeScale(1.0f);
  Engine::StoragePaths::ResetPersistentDataPath();
}

// These classes keep static state, so a user or handler left by one test would otherwise show up
// in the next.
void BackendsFixture::ResetOutsideServices() {
  Engine::Sdk::FirebaseAnalyticsSdk::Reset();
  Engine::Sdk::FirebaseCrashlyticsSdk::Reset();
  Engine::Sdk::FirebaseAuthSdk::Reset();
  Engine::Sdk::FirebaseAppSdk::Reset();
  Engine::Sdk::SingularSdk::Reset();
  Engine::Sdk::FirebaseMessagingSdk::Reset();
  BrannicGames::Firebase::FirebaseInitializer::ResetForTests();
  BrannicGames::Firebase::FirebaseCloudMessaging::ResetForTests();
}

void BackendsFixture::StepSeconds(double seconds) {
  // Rounding to the nearest frame keeps a quotient just under a whole number from losing a frame.
  host.StepFrames(static_cast<int>(std::lround(seconds / EngineHost::kFrame60)));
}

bool BackendsFixture::AnyLineContains(const std::string& text) {
  const auto lines = log.Sink().Messages();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace Vantorel::Testing
