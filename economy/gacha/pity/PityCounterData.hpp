#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class FieldReader;
}

namespace BrannicGames::Gacha::PitySystem {

// One configured counter: its id and the number of draws after which it forces a group.
struct PityCounterData {
  std::string PityCounterId;
  int32_t ForceDropThreshold = 0;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace BrannicGames::Gacha::PitySystem
