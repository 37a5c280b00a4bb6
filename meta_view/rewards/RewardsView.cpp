/*
 * Turns a reward list into holders under one parent. Each update destroys the children there, sums
 * the amounts per credit name, then creates one holder per sum from the template. The parent and
 * the template come from Deserialize or from Configure.
 */
#include "meta_view/rewards/RewardsView.hpp"

#include <algorithm>
#include <stdexcept>

#include "meta_view/rewards/GenericRewardHolderView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::GenericRewards {

void RewardsView::Deserialize(const Engine::FieldReader& fields) {
  ::Vantorel::View::Common::View<RewardList>::Deserialize(fields);
  fields.Read("rewardsParent", rewardsParent_);
  fields.Read("genericRewardHolderPrefab", genericRewardHolderPrefab_);
}

void RewardsView::Configure(Engine::Transform* rewardsParent, std::shared_ptr<Engine::ObjectTemplate> holderTemplate) {
  rewardsParent_ = rewardsParent;
  genericRewardHolderPrefab_ = std::move(holderTemplate);
}

void RewardsView::UpdateViewInternal() {
  ClearInstantiatedRewards();
  InstantiateGroupedCredits(GroupRewardsByCredit(ViewObject));
}

// Rewards of 100 gold and 5 gems, then 50 gold, give gold 150 and gems 5. Null rewards are
// skipped.
GroupedCredits RewardsView::GroupRewardsByCredit(const RewardList& rewards) {
  GroupedCredits grouped;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    for (const auto& credit : reward->CreditsToAdd()) {
      auto found = std::find_if(grouped.begin(), grouped.end(),
                                [&](const auto& entry) { return entry.first == credit.Name(); });
      if (found == grouped.end()) {
        grouped.emplace_back(credit.Name(), credit.Amount());
      } else {
        found->second += credit.Amount();
      }
    }
  }
  return grouped;
}

void RewardsView::ClearInstantiatedRewards() {
  if (!rewardsParent_) return;
  // Removes all children of the parent, authored ones included. Going backwards keeps the
  // remaining indices valid even if a destroyed child leaves the list at once.
  for (int index = rewardsParent_->childCount() - 1; index >= 0; --index) {
    Engine::Object::Destroy(&rewardsParent_->GetChild(index)->gameObject());
  }
}

void RewardsView::InstantiateGroupedCredits(const GroupedCredits& credits) {
  // An empty list needs neither parent nor template; their absence is an error only when there is
  // a credit to show.
  if (credits.empty()) return;
  if (!rewardsParent_ || !genericRewardHolderPrefab_) {
    throw std::logic_error("The rewards view '" + name() + "' has no parent or holder template");
  }
  for (const auto& [creditName, amount] : credits) {
    Engine::GameObject* holder = genericRewardHolderPrefab_->Instantiate(rewardsParent_.Get());
    auto* view = holder->GetComponent<GenericRewardHolderView>();
    if (!view) throw std::logic_error("The reward holder template has no GenericRewardHolderView");
    view->Setup(creditName, amount);
  }
}

}  // namespace Vantorel::View::GenericRewards
