#pragma once

#include <cstdint>
#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/PlayerUnitCardProgression.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// A player unit's level and rank as a designer writes them in a board-unit configuration,
// one-based: {"level": 3, "rank": 2}.
struct PlayerUnitCardProgressionArgs {
  int32_t level = 1;
  int32_t rank = 1;

  DataStructures::MultiBaseInt Level() const { return DataStructures::MultiBaseInt(level, true); }
  DataStructures::MultiBaseInt Rank() const { return DataStructures::MultiBaseInt(rank, true); }
  std::shared_ptr<PlayerUnitCardProgression> GetUnitCardProgression() const {
    return std::make_shared<PlayerUnitCardProgression>(Level(), Rank());
  }

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
