#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IReward.hpp"

namespace Vantorel::View::HUB {

// The distinct credit names of rewards, each once, in the order they first appear (the stage
// list shows which credits a stage gives, never how much). Absent rewards add nothing.
std::vector<std::string> DistinctCreditNames(const std::vector<std::shared_ptr<IReward>>& rewards);

}  // namespace Vantorel::View::HUB
