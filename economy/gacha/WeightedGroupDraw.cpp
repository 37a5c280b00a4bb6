/*
 * Turns weights into shares of 100 and subtracts them from one random value until it falls inside
 * a share.
 */
#include "economy/gacha/WeightedGroupDraw.hpp"

#include "platform/random/Random.hpp"

namespace BrannicGames::Gacha {

std::shared_ptr<GachaResultGroup> DrawWeightedGroup(const std::vector<std::shared_ptr<GachaResultGroup>>& groups) {
  float sum = 0.0f;
  std::shared_ptr<GachaResultGroup> lastPositive;
  for (const auto& group : groups) {
    sum += static_cast<float>(group->Weight());
    if (group->Weight() > 0) lastPositive = group;
  }
  if (!lastPositive || !(sum > 0.0f)) return nullptr;

  float value = Engine::Random::Range(0.0f, 100.0f);
  for (const auto& group : groups) {
    const float share = static_cast<float>(group->Weight()) / sum * 100.0f;
    // Weights 70, 20 and 10 with the value 85: 85 is not below 70, the remaining 15 is below 20,
    // so the second group is taken. The strict comparison passes over a weight of 0 even when the
    // value is 0.
    if (value < share) return group;
    value -= share;
  }
  return lastPositive;
}

}  // namespace BrannicGames::Gacha
