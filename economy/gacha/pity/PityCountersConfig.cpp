/*
 * Fills the pity counter list from content fields and answers lookups by walking it in list order.
 * Both lookups use the same vector, so an id entered twice is listed twice but resolves to its
 * first entry.
 */
#include "economy/gacha/pity/PityCountersConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Gacha::PitySystem {

void PityCounterData::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("PityCounterId", PityCounterId);
  fields.Read("ForceDropThreshold", ForceDropThreshold);
}

// On a miss, data stays as the caller passed it.
bool PityCountersConfig::TryGetPityCounterData(const std::string& id, PityCounterData& data) const {
  for (const PityCounterData& entry : pityCounterDatas) {
    if (entry.PityCounterId == id) {
      data = entry;
      return true;
    }
  }
  return false;
}

std::vector<std::string> PityCountersConfig::GetAllPityCounterIds() const {
  std::vector<std::string> ids;
  ids.reserve(pityCounterDatas.size());
  for (const PityCounterData& entry : pityCounterDatas) ids.push_back(entry.PityCounterId);
  return ids;
}

void PityCountersConfig::Deserialize(const Engine::FieldReader& fields) { fields.Read("pityCounterDatas", pityCounterDatas); }

}  // namespace BrannicGames::Gacha::PitySystem
