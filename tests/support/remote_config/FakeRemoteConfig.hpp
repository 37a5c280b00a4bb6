#pragma once

#include <map>
#include <string>

#include "services/remote_config/IRemoteConfig.hpp"

namespace Vantorel::Testing::Gacha {

// Remote configuration that is initialised from the start and answers each key with the text
// the test put in `values` (empty text, no value, for any other key).
class FakeRemoteConfig : public BrannicGames::Firebase::IRemoteConfig {
 public:
  std::map<std::string, std::string> values;

  Engine::Event<>& FinishedInitialization() override { return finished; }
  Engine::Task<bool> Initialized() const override { return Engine::Tasks::FromResult(true); }
  std::string GetValue(const std::string& key) override { return Text(key); }
  std::string GetRemoteValue(const std::string& key) override { return Text(key); }
  std::string GetDefaultValue(const std::string& key) override { return Text(key); }
  using IRemoteConfig::GetValue;

 protected:
  void ValidateInitialization() override {}
  ResolvedValue ResolveValue(const std::string& key) override { return {Text(key), false}; }
  void ReportRecordMisfit(const std::string&, const std::string&) override {}

 private:
  std::string Text(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
  Engine::Event<> finished;
};

}  // namespace Vantorel::Testing::Gacha
