/*
 * Sets up and takes down one remote-configuration test: a temporary preference folder, a logger, a
 * loopback server and, on demand, a facade with the service beneath it. A test calls MakeRemote,
 * then StartInitialize, then FinishFetch, and reads the captured log through RemoteConfigLines or
 * CountLine. The shipped defaults, the data path and the preferences are process-wide, so the
 * destructor puts them back.
 */
#include "tests/services/remote_config/RemoteConfigFixture.hpp"

#include <chrono>

#include "app_core/logger/LoggerConfig.hpp"
#include "platform/drivers/curl/CurlHttpTransport.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/remote_config/ConfigDefaults.hpp"

namespace Vantorel::Testing {

using namespace std::chrono_literals;

RemoteConfigFixture::RemoteConfigFixture()
    : logger(std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig())) {
  Engine::StoragePaths::SetPersistentDataPath(data.Path());
  // Reloading after the path change drops preferences held from another folder; the date is set
  // last so that the reload cannot discard it.
  Engine::Preferences::Reload();
  Engine::Preferences::SetString("qv_creation_date", "20261229");
  BrannicGames::Firebase::ConfigDefaults::ResetForTests();
  Engine::Sdk::FirebaseAnalyticsSdk::Reset();
}

RemoteConfigFixture::~RemoteConfigFixture() {
  // A request still held would keep the fetch's worker waiting, so it is let go before the service
  // is dropped.
  server.Release();
  remote.reset();
  service.reset();
  BrannicGames::Firebase::ConfigDefaults::ResetForTests();
  Engine::StoragePaths::ResetPersistentDataPath();
  Engine::Preferences::Reload();
}

BrannicGames::Firebase::RemoteConfig& RemoteConfigFixture::MakeRemote(const std::string& url) {
  Engine::Sdk::RemoteConfigSettings settings;
  settings.Url = url;
  service = std::make_shared<Engine::Sdk::FirebaseRemoteConfigSdk>(settings, std::make_shared<Engine::CurlHttpTransport>());
  remote = std::make_unique<BrannicGames::Firebase::RemoteConfig>(logger, service);
  return *remote;
}

void RemoteConfigFixture::StartInitialize() { initialize = remote->Initialize(); }

void RemoteConfigFixture::FinishFetch() {
  // A wait beyond 20 s fails and returns here, so the frame is not stepped.
  ASSERT_TRUE(service->WaitUntilIdle(20s));
  host.StepFrame(kFrame);
}

std::vector<std::string> RemoteConfigFixture::RemoteConfigLines() {
  const std::string tag = "[RemoteConfig]";
  std::vector<std::string> lines;
  for (const std::string& message : log.Sink().Messages()) {
    if (message.starts_with(tag)) {
      // The cut is exactly the tag, so a space after it stays: "[RemoteConfig] x" gives " x".
      lines.push_back(message.substr(tag.size()));
    } else if (message == BrannicGames::Firebase::RemoteConfig::EARLY_READ_ERROR) {
      lines.push_back(message);
    }
  }
  return lines;
}

size_t RemoteConfigFixture::CountLine(const std::string& line) {
  size_t count = 0;
  for (const auto& each : RemoteConfigLines()) count += each == line ? 1 : 0;
  return count;
}

std::string ValidRemoteAnswer() {
  return R"({
    "GachaRemoteConfig": {"GachaNameToConfigDict": {"Standard": {"MultipleOpenHcDiscountPercentage": 0.25,
      "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 2},
      "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 150}}}},
    "PityCounters": {"PityCountersRemoteData": [{"PityCounterId": "Epic", "ForceDropThreshold": 30}]},
    "experiment_2": 1
  })";
}

}  // namespace Vantorel::Testing
