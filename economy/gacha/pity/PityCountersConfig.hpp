#pragma once

#include <string>
#include <vector>

#include "economy/gacha/pity/PityCounterData.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Gacha::PitySystem {

// The designer's list of pity counters, loaded from its content address at start-up:
//
//   {"$type": "PityCountersConfig", "address": "Gacha/PityCountersConfig",
//    "pityCounterDatas": [{"PityCounterId": "standard_epic", "ForceDropThreshold": 10}, ...]}
class PityCountersConfig : public Engine::Asset {
 public:
  std::vector<PityCounterData> pityCounterDatas;

  // The first entry with exactly this id.
  bool TryGetPityCounterData(const std::string& id, PityCounterData& data) const;
  // The ids in list order.
  std::vector<std::string> GetAllPityCounterIds() const;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace BrannicGames::Gacha::PitySystem
