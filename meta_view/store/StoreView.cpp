/*
 * Builds the credit store when the component awakes: a coroutine waits for the services to start,
 * fetches the shop, sorts its credit buyables into two sections and makes a section view for each.
 * A missing shop or template ends the build with an exception.
 */
#include "meta_view/store/StoreView.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Store {

using BrannicGames::Shop::ICreditBuyable;
using ServiceLocator::GameServices;

void StoreView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("gridContent", gridContent_);
  fields.Read("sectionPrefab", sectionPrefab_);
}

void StoreView::Awake() { SetupSteps(this).Forget(); }

Engine::Task<void> StoreView::SetupSteps(Engine::OwnerRef<StoreView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  // The shop is fetched after this wait because it comes from the services being started. The bool
  // result is not looked at.
  co_await started;
  self->shop_ = GameServices::GetService<BrannicGames::Shop::IShop>();
  if (!self->shop_) throw std::logic_error("The credit store needs the shop");
  if (!self->sectionPrefab_) throw std::logic_error("The credit store '" + self->name() + "' has no section template");
  for (const StoreSection& section : self->CreateSections()) {
    Engine::GameObject* made = self->sectionPrefab_->Instantiate(self->gridContent_.Get());
    auto* view = made->GetComponentInChildren<CreditStoreSectionView>(true);
    if (!view) throw std::logic_error("The store section template has no CreditStoreSectionView");
    // Listed before its Setup, so a section whose cards fail to build still appears in Sections().
    self->sections_.emplace_back(view);
    view->Setup(section.Name, section.Buyables);
  }
}

std::vector<StoreSection> StoreView::CreateSections() const {
  auto buyables = shop_ ? shop_->GetBuyablesOfType<ICreditBuyable>() : std::vector<std::shared_ptr<ICreditBuyable>>{};
  // Ids compare as plain text, so "sc_to_hc_10" comes before "sc_to_hc_2"; equal ids keep the
  // shop's order.
  std::stable_sort(buyables.begin(), buyables.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  auto containing = [&buyables](const char* part) {
    std::vector<std::shared_ptr<ICreditBuyable>> kept;
    for (const auto& buyable : buyables) {
      // The part may stand anywhere in the id. A buyable whose id has neither part is in no
      // section.
      if (buyable->Id().find(part) != std::string::npos) kept.push_back(buyable);
    }
    return kept;
  };
  return {StoreSection{HardCurrencySectionName, containing("sc_to_hc")},
          StoreSection{SoftCurrencySectionName, containing("hc_to_sc")}};
}

}  // namespace Vantorel::View::Store
