#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/rewards/IRewardsService.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel::View::GenericRewards {

// Credit names with their summed amounts, in the order each credit first appears.
using GroupedCredits = std::vector<std::pair<std::string, double>>;

// A list of rewards drawn as one holder per credit (its icon and summed amount).
//   {"$type": "RewardsView", "rewardsParent": {"$id": 5},
//    "genericRewardHolderPrefab": {"$ref": "Templates/GenericRewardHolder"}}
class RewardsView : public ::Vantorel::View::Common::View<RewardList> {
 public:
  static GroupedCredits GroupRewardsByCredit(const RewardList& rewards);
  void ClearInstantiatedRewards();
  void InstantiateGroupedCredits(const GroupedCredits& credits);

  void Configure(Engine::Transform* rewardsParent, std::shared_ptr<Engine::ObjectTemplate> holderTemplate);
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;

 private:
  Engine::Ref<Engine::Transform> rewardsParent_;
  std::shared_ptr<Engine::ObjectTemplate> genericRewardHolderPrefab_;
};

}  // namespace Vantorel::View::GenericRewards
