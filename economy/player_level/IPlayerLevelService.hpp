#pragma once

#include <cstdint>
#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "economy/rewards/IReward.hpp"
#include "platform/events/Event.hpp"

namespace Mvp::PlayerLevel {

// The player's level, worked out from the total experience (the credit "PlayerExperience").
class IPlayerLevelService {
 public:
  virtual ~IPlayerLevelService() = default;

  virtual Engine::Event<>& OnLevelUp() = 0;
  virtual Engine::Event<>& OnCurrentExperienceUpdated() = 0;
  // Zero-based; the player sees it one-based.
  virtual Vantorel::DataStructures::MultiBaseInt CurrentLevel() const = 0;
  // The experience gathered within the current level, floored.
  virtual int32_t CurrentLevelExperience() const = 0;
  // The whole experience, floored.
  virtual int32_t TotalExperience() const = 0;
  virtual void AddExperience(int32_t experience) = 0;
  // The current level's threshold, or 2147483647 at the top level.
  virtual int32_t GetExpToReachNextLevel() const = 0;
  // The reward of leaving that zero-based level, or null.
  virtual std::shared_ptr<Vantorel::IReward> GetLevelReward(Vantorel::DataStructures::MultiBaseInt level) const = 0;
};

}  // namespace Mvp::PlayerLevel
