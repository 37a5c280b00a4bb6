/*
 * Leads a popup's close buttons and the back key to one Close, which undoes the back-key
 * registration, tells the listeners and then destroys the object. Setup insists on the screen flow
 * and the main close button, while the alternative button may be absent.
 */
#include "presentation/views/helpers/BasePopupView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Vantorel::View::Common {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

void BasePopupView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("closeButton", closeButton_);
  fields.Read("alternativeCloseButton", alternativeCloseButton_);
}

void BasePopupView::Setup() {
  auto flow = GameServices::GetService<IScreenFlowController>();
  if (!flow) throw std::logic_error("The popup '" + name() + "' needs the screen flow for its back key");
  // The pointer names a virtual method, so a derived popup's own Close is what runs.
  flow->PushBackButtonAction(BackKeyAction::Member<BasePopupView>(this, &BasePopupView::Close));
  if (!closeButton_) throw std::logic_error("The popup '" + name() + "' has no close button");
  closeButton_->onClick().AddListener(this, &BasePopupView::Close);
  if (alternativeCloseButton_) alternativeCloseButton_->onClick().AddListener(this, &BasePopupView::Close);
  AutoPlayPress::PressLater(closeButton_.Get(), AutoPlayPopupMilliseconds);
}

void BasePopupView::Close() {
  if (closing_ || IsDestroyed()) return;
  // Set before the listeners run, so one that calls Close again returns at once and the event is
  // not raised twice.
  closing_ = true;
  if (auto flow = GameServices::GetService<IScreenFlowController>()) {
    // The action is built from the same object and method as in Setup, to match the one pushed
    // there.
    flow->PopBackButtonAction(BackKeyAction::Member<BasePopupView>(this, &BasePopupView::Close));
  }
  OnPopupClose.Invoke();
  Engine::Object::Destroy(&gameObject());
}

}  // namespace Vantorel::View::Common
