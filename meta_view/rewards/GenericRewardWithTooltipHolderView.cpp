/*
 * Sets up the chest's own icon and amount through the base class, then copies a template once per
 * credit name and keeps track of the copies until OnDestroy destroys them.
 */
#include "meta_view/rewards/GenericRewardWithTooltipHolderView.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::GenericRewards {

void GenericRewardWithTooltipHolderView::Deserialize(const Engine::FieldReader& fields) {
  GenericRewardHolderView::Deserialize(fields);
  fields.Read("rewardPrefab", rewardPrefab_);
  fields.Read("rewardHolder", rewardHolder_);
  fields.Read("collectedCheckObject", collectedCheckObject_);
}

void GenericRewardWithTooltipHolderView::SetupWithTooltip(const std::vector<std::string>& rewards, bool alreadyCollected,
                                                          const std::string& creditName, double creditAmount) {
  Setup(creditName, creditAmount);
  // False leaves the mark as it is; it does not hide one already showing.
  if (alreadyCollected && collectedCheckObject_) collectedCheckObject_->SetActive(true);
  gameObject().SetActive(true);
  InstantiateVisualRewards(rewards);
}

void GenericRewardWithTooltipHolderView::InstantiateVisualRewards(const std::vector<std::string>& rewards) {
  // Leaves before the check below, so a chest without contents needs no template or parent.
  if (rewards.empty()) return;
  if (!rewardPrefab_ || !rewardHolder_) throw std::logic_error("The chest holder '" + name() + "' has no tooltip template");
  for (const auto& creditName : rewards) {
    Engine::GameObject* copy = rewardPrefab_->Instantiate(rewardHolder_.Get());
    // Recorded before the component lookup, so OnDestroy also destroys a copy that has no holder
    // view.
    instantiatedRewards_.emplace_back(copy);
    if (auto* holder = copy->GetComponent<GenericRewardHolderView>()) holder->Setup(creditName, 0.0);
  }
}

void GenericRewardWithTooltipHolderView::OnDestroy() {
  for (auto& copy : instantiatedRewards_) {
    if (copy) Engine::Object::Destroy(copy.Get());
  }
  instantiatedRewards_.clear();
}

}  // namespace Vantorel::View::GenericRewards
