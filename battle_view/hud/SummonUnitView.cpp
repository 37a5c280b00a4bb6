/*
 * Prepares the summon part of a popup each time it is made visible: the subclass draws its offer,
 * a row of toggles is built from the room's summon limit, and the view subscribes to the service's
 * summon event. Each reported summon updates the toggles from the remaining count and redraws the
 * offer while summons are left. The subscription ends when none remain, when the view is set up
 * again or when it is destroyed.
 */
#include "battle_view/hud/SummonUnitView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "stages/run/ISummonService.hpp"

namespace Vantorel {

void SummonUnitView::Deserialize(const Engine::FieldReader& fields) {
  ViewElement::Deserialize(fields);
  fields.Read("refreshSummonButton", refreshSummonButton);
  fields.Read("summonQuantityFeedbackTemplate", summonQuantityFeedbackTemplate);
  fields.Read("summonQuantityParent", summonQuantityParent);
}

std::shared_ptr<ISummonService> SummonUnitView::SummonService() const {
  auto service = ServiceLocator::GameServices::GetService<ISummonService>();
  if (!service) throw std::logic_error("The summon view '" + name() + "' has no summon service");
  return service;
}

void SummonUnitView::SetVisible(bool visible) {
  ViewElement::SetVisible(visible);
  if (visible) Setup();
}

void SummonUnitView::Setup() {
  if (refreshSummonButton) {
    // Setup runs at every showing, so the listeners are cleared first; otherwise one press would
    // refresh once per earlier showing.
    refreshSummonButton->onClick().RemoveAllListeners();
    refreshSummonButton->onClick().AddListener([this] { RefreshSummon(); });
  }
  SetupSummonElements();
  CreatePips();
  // The old subscription goes before a new one is added, so that a repeated showing does not
  // handle each summon twice.
  StopFollowingSummons();
  auto service = SummonService();
  followedService_ = service;
  summonedSubscription_ = service->OnUnitSummoned().Add([this] { OnUnitSummoned(); });
}

// Shown again (a later room of the same popup), the view starts with a fresh row of pips.
void SummonUnitView::CreatePips() {
  for (auto& pip : summonQuantityInstances) {
    if (pip) Engine::Object::Destroy(&pip->gameObject());
  }
  summonQuantityInstances.clear();
  if (!summonQuantityFeedbackTemplate) return;
  const int count = SummonService()->GetMaxSummonCountForCurrentRoom();
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* pip = summonQuantityFeedbackTemplate->Instantiate(summonQuantityParent.Get());
    auto* toggle = pip->GetComponentInChildren<Engine::Toggle>(true);
    if (!toggle) throw std::logic_error("The summon pip template of '" + name() + "' has no toggle");
    toggle->SetIsOn(true);
    summonQuantityInstances.emplace_back(toggle);
  }
}

void SummonUnitView::OnUnitSummoned() {
  auto service = SummonService();
  const int remaining = service->RemainingSummonsCount();
  // The last summon ends the subscription, but the method goes on so that the final pip is
  // switched off too.
  if (remaining <= 0) StopFollowingSummons();
  for (int i = 0; i < static_cast<int>(summonQuantityInstances.size()); ++i) {
    // Pips go off from the end of the row: with 3 pips and 1 summon remaining, only pip 0 stays
    // on.
    if (summonQuantityInstances[i]) summonQuantityInstances[i]->SetIsOn(i < remaining);
  }
  if (service->HasSummonsLeft()) SetupSummonElements();
}

void SummonUnitView::StopFollowingSummons() {
  // The service is held weakly, so if it is already gone there is nothing to remove and only the
  // handles are cleared.
  if (auto service = followedService_.lock(); service && summonedSubscription_) {
    service->OnUnitSummoned().Remove(*summonedSubscription_);
  }
  summonedSubscription_.reset();
  followedService_.reset();
}

void SummonUnitView::OnDestroy() {
  if (refreshSummonButton) refreshSummonButton->onClick().RemoveAllListeners();
  StopFollowingSummons();
}

}  // namespace Vantorel
