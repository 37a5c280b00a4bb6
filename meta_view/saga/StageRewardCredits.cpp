/*
 * Gathers credit names by searching the result so far before each append, so rewards giving gold,
 * gem and then gold, key yield gold, gem, key.
 */
#include "meta_view/saga/StageRewardCredits.hpp"

#include <algorithm>

namespace Vantorel::View::HUB {

std::vector<std::string> DistinctCreditNames(const std::vector<std::shared_ptr<IReward>>& rewards) {
  std::vector<std::string> names;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    for (const auto& credit : reward->CreditsToAdd()) {
      if (std::find(names.begin(), names.end(), credit.Name()) == names.end()) names.push_back(credit.Name());
    }
  }
  return names;
}

}  // namespace Vantorel::View::HUB
