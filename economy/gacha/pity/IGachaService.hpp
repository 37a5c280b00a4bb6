#pragma once

#include <string>
#include <vector>

#include "economy/gacha/pity/PityCounterState.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames::Gacha {

// Owns the pity counters: how many draws each has seen since its last reset, and the threshold
// at which it forces a result group. Every change is stored at once.
class IGachaService {
 public:
  virtual ~IGachaService() = default;

  // Raised with the id and its new state after every change.
  virtual Engine::Event<const std::string&, const PitySystem::PityCounterState&>& OnPityCounterChange() = 0;
  // The stored count with the threshold in force; 0/0 for an id the configuration lacks.
  virtual PitySystem::PityCounterState GetPityCounterState(const std::string& pityCounterId) = 0;
  // Adds to the stored count, stores it and returns the new state; 0/0, with nothing stored, for
  // an id the configuration lacks.
  virtual PitySystem::PityCounterState IncrementPityCounter(const std::string& pityCounterId, int32_t quantity) = 0;
  // The configured ids in their configured order.
  virtual std::vector<std::string> GetAllPityCounterIds() = 0;
  // Stores 0; nothing for an id the configuration lacks.
  virtual void ResetPityCounter(const std::string& pityCounterId) = 0;
};

}  // namespace BrannicGames::Gacha
