/*
 * Turns the remote JSON into replacement thresholds, then lists those that cannot be used. Parsing
 * and checking are separate steps: a field left out passes the parser with its default, and the
 * check judges that default like a value that was sent.
 */
#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"

#include <nlohmann/json.hpp>

#include "platform/text/Format.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace BrannicGames::Gacha::PitySystem {

void from_json(const nlohmann::json& json, PityCounterRemoteData& data) {
  namespace Fields = Firebase::RecordFields;
  if (json.contains("PityCounterId")) data.PityCounterId = Fields::Text(json.at("PityCounterId"), "PityCounterId");
  // An entry without this field keeps 0, which RemoteRecordProblems reports as below 1.
  if (json.contains("ForceDropThreshold"))
    data.ForceDropThreshold = Fields::WholeNumber<int32_t>(json.at("ForceDropThreshold"), "ForceDropThreshold");
}

void from_json(const nlohmann::json& json, PityCountersRemoteConfig& config) {
  if (json.contains("PityCountersRemoteData")) json.at("PityCountersRemoteData").get_to(config.PityCountersRemoteData);
}

// Goes through the whole list instead of stopping at the first problem: thresholds 5, 0 and -2
// give two messages, for indexes 1 and 2.
std::vector<std::string> RemoteRecordProblems(const PityCountersRemoteConfig& config) {
  std::vector<std::string> problems;
  for (size_t i = 0; i < config.PityCountersRemoteData.size(); ++i) {
    const PityCounterRemoteData& counter = config.PityCountersRemoteData[i];
    // A counter forces its drop once it reaches the threshold: below 1, every opening would.
    if (counter.ForceDropThreshold < 1) {
      problems.push_back(Engine::Format("PityCountersRemoteData[{0}] ({1}).ForceDropThreshold {2} is below 1", i,
                                        counter.PityCounterId, counter.ForceDropThreshold));
    }
  }
  return problems;
}

}  // namespace BrannicGames::Gacha::PitySystem
