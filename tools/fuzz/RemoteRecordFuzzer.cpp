// The remote-configuration server's answer, read as far as the game reads it: the bytes are read
// as the service stand-in reads an answer body, every value is checked against the shipped
// schemas as at completion, and every value that passes (and, as a harder case, every value
// of a key without a schema) is then read into every record type the game reads from the
// remote configuration, through the facade's record reading: conversion, the record's own
// checks and the fall-back to the shipped default. Nothing may crash, overflow or escape as an
// exception the game does not catch.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "economy/player_level/PlayerLevelConfigs.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/sdk/remote_config/RemoteConfigAnswer.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"
#include "services/revenue/UserRevenueEventsConfig.hpp"
#include "stages/cards/CardProgressionRemoteConfig.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

// The shipped schemas and defaults, loaded once from the real content and never destroyed (see
// ContentAssetFuzzer: a static database would outlive the thread's list of live databases).
struct Shipped {
  Engine::ContentDatabase content{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  BrannicGames::Firebase::RemoteConfigValidator validator{
      std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig())};
  const std::map<std::string, std::string>* defaults = nullptr;
  Shipped() {
    validator.Init();
    defaults = &BrannicGames::Firebase::ConfigDefaults::GetDefaultValues();
  }
};

Shipped& TheShipped() {
  static Shipped* const shipped = new Shipped();
  return *shipped;
}

// The facade's record reading over one fetched text, whatever key it is asked for; the
// defaults are the shipped ones.
class OneFetchedValue final : public BrannicGames::Firebase::IRemoteConfig {
 public:
  explicit OneFetchedValue(std::string text) : text_(std::move(text)) {}

  Engine::Event<>& FinishedInitialization() override { return finished_; }
  Engine::Task<bool> Initialized() const override { return Engine::Tasks::FromResult(true); }
  std::string GetValue(const std::string&) override { return text_; }
  std::string GetRemoteValue(const std::string&) override { return text_; }
  std::string GetDefaultValue(const std::string& key) override {
    auto found = TheShipped().defaults->find(key);
    return found == TheShipped().defaults->end() ? std::string() : found->second;
  }
  using IRemoteConfig::GetValue;

 protected:
  void ValidateInitialization() override {}
  ResolvedValue ResolveValue(const std::string&) override { return {text_, true}; }
  void ReportRecordMisfit(const std::string&, const std::string&) override {}

 private:
  std::string text_;
  Engine::Event<> finished_;
};

void ReadIntoEveryRecord(const std::string& text) {
  OneFetchedValue remote(text);
  remote.GetValue<Vantorel::StageRewardsRemoteConfigs>(Vantorel::StageRewardsRemoteConfigs::Key);
  remote.GetValue<Vantorel::CardProgressionRemoteConfig>(Vantorel::CardProgressionRemoteConfig::RemoteConfigKey);
  remote.GetValue<BrannicGames::Gacha::PitySystem::PityCountersRemoteConfig>("PityCounters");
  remote.GetValue<Meta::Gacha::GachaRemoteConfigs>(Meta::Gacha::GachaRemoteConfigs::RemoteConfigKey);
  remote.GetValue<Mvp::PlayerLevel::PlayerLevelConfigs>("PlayerLevelConfigs");
  remote.GetValue<BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig>("user_revenue_ranges");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Vantorel::Fuzz::RegisterGameContentTypes();
  TheShipped();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> values;
  try {
    values = Engine::Sdk::RemoteConfigAnswer::Parse(Vantorel::Fuzz::AsText(data, size));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const auto& validator = TheShipped().validator;
  for (const auto& [key, text] : values) {
    // A value that fails its schema sends every key to its default: no record reads it.
    if (validator.HasSchema(key) && !validator.Rejections(key, text).empty()) continue;
    ReadIntoEveryRecord(text);
  }
  return 0;
}
