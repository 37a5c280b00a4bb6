#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace BrannicGames::Gacha {

class GachaBoxConfig;

// Triggered pity counters that no group of the box lists for selection.
class NoResultGroupForPityCounterIdsException : public std::runtime_error {
 public:
  NoResultGroupForPityCounterIdsException(const std::vector<std::string>& pityCounterIds, const GachaBoxConfig& box);
};

}  // namespace BrannicGames::Gacha
