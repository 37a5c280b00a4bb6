#pragma once

#include <string>

#include "meta_view/credits/CreditSpriteView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::GenericRewards {

// One credit of a reward list: its icon and, unless it is 0, its amount in the shortest text
// that reads back exactly (150, 2.5).
//   {"$type": "GenericRewardHolderView", "creditSpriteView": {"$id": 2},
//    "rewardQuantityHolder": {"$id": 3}, "creditRewardAmountText": {"$id": 4}}
class GenericRewardHolderView : public Engine::Behaviour {
 public:
  void Setup(const std::string& creditName, double creditAmount);
  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<Credits::CreditSpriteView> creditSpriteView_;
  Engine::Ref<Engine::GameObject> rewardQuantityHolder_;
  Engine::Ref<Engine::Text> creditRewardAmountText_;
};

}  // namespace Vantorel::View::GenericRewards
