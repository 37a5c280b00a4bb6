#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta_view/rewards/GenericRewardHolderView.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::GenericRewards {

// A chest's holder: besides its own icon and amount, a tooltip with the icon of every credit
// the chest holds, and a mark once it has been collected.
//   {"$type": "GenericRewardWithTooltipHolderView", "rewardPrefab": {"$ref": "Templates/GenericRewardHolder"},
//    "rewardHolder": {"$id": 6}, "collectedCheckObject": {"$id": 7}, ...the holder's fields}
class GenericRewardWithTooltipHolderView : public GenericRewardHolderView {
 public:
  // Each call adds its icons to those already made.
  void SetupWithTooltip(const std::vector<std::string>& rewards, bool alreadyCollected, const std::string& creditName,
                        double creditAmount);
  void InstantiateVisualRewards(const std::vector<std::string>& rewards);
  size_t InstantiatedRewardCount() const { return instantiatedRewards_.size(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Engine::ObjectTemplate> rewardPrefab_;
  Engine::Ref<Engine::Transform> rewardHolder_;
  Engine::Ref<Engine::GameObject> collectedCheckObject_;
  std::vector<Engine::Ref<Engine::GameObject>> instantiatedRewards_;
};

}  // namespace Vantorel::View::GenericRewards
