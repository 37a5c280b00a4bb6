// The remote-configuration server's answer: the bytes are read as the service stand-in reads
// an answer body, and every value it yields is checked against the game's shipped schemas, as
// the facade does at completion (a key without a schema is checked against each of them).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/sdk/remote_config/RemoteConfigAnswer.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

const char* const kKeys[] = {"StageRewardsRemoteConfig", "CardProgression", "PityCounters", "GachaRemoteConfig",
                             "PlayerLevelConfigs",       "user_revenue_ranges", "experiment_1"};

// The shipped schemas, loaded once from the real content and never destroyed (see
// ContentAssetFuzzer: a static database would outlive the thread's list of live databases).
struct Schemas {
  Engine::ContentDatabase content{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  BrannicGames::Firebase::RemoteConfigValidator validator{
      std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig())};
  Schemas() { validator.Init(); }
};

Schemas& TheSchemas() {
  static Schemas* const schemas = new Schemas();
  return *schemas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Vantorel::Fuzz::RegisterGameContentTypes();
  TheSchemas();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> values;
  try {
    values = Engine::Sdk::RemoteConfigAnswer::Parse(Vantorel::Fuzz::AsText(data, size));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const auto& validator = TheSchemas().validator;
  for (const auto& [key, text] : values) {
    if (validator.HasSchema(key)) {
      validator.Rejections(key, text);
      continue;
    }
    for (const char* schemaKey : kKeys) validator.Rejections(schemaKey, text);
  }
  return 0;
}
