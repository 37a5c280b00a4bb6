#include "meta_view/hub/HubView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::HUB {

void HubView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("settingsButtonPopupLoader", settingsButtonPopupLoader_);
  fields.Read("hubBottomHudView", hubBottomHudView_);
}

// The saga map that this panel re-centres on the current chapter belongs to the saga-map
// screen; until it sits on the panel there is nothing to prepare.
void HubView::ActivationSetup() {}

void HubView::Start() { StartSteps(this).Forget(); }

Engine::Task<void> HubView::StartSteps(Engine::Ref<HubView> self) {
  Engine::Task<bool> started = ServiceLocator::GameServices::InitializationTask();
  co_await started;
  if (!self) co_return;
  FTUEHelper::SetFTUECompleted();
  ::Vantorel::View::Common::UIButtonWrapperCreator::SetupOpenSceneButton(self->settingsButtonPopupLoader_.Get(), "SettingsPopup");
  if (self->hubBottomHudView_) self->hubBottomHudView_->Setup();
}

}  // namespace Vantorel::View::HUB
