/*
 * Answers remote config requests from a map that the test fills, with no fetching or waiting. The
 * getters and ResolveValue share one lookup, so remote and default values are the same text here.
 */
#pragma once

#include <map>
#include <string>

#include "services/remote_config/IRemoteConfig.hpp"

namespace StagesTests {

// A remote configuration whose values are the texts put in `values`, already initialised.
class TextRemoteConfig final : public BrannicGames::Firebase::IRemoteConfig {
 public:
  std::map<std::string, std::string> values;

  // Nothing in this class raises the event; readiness shows through Initialized(), whose task is
  // already complete.
  Engine::Event<>& FinishedInitialization() override { return finished_; }
  Engine::Task<bool> Initialized() const override { return Engine::Tasks::FromResult(true); }
  using IRemoteConfig::GetValue;
  std::string GetValue(const std::string& key) override { return Lookup(key); }
  std::string GetRemoteValue(const std::string& key) override { return Lookup(key); }
  std::string GetDefaultValue(const std::string& key) override { return Lookup(key); }

 protected:
  void ValidateInitialization() override {}
  ResolvedValue ResolveValue(const std::string& key) override { return {Lookup(key), false}; }
  void ReportRecordMisfit(const std::string&, const std::string&) override {}

 private:
  // A missing key gives an empty text, just like a key stored with one, and is not added to
  // `values`.
  std::string Lookup(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
  Engine::Event<> finished_;
};

}  // namespace StagesTests
