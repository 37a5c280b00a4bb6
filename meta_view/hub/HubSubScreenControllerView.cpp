/*
 * Switches a hub panel's object on and off, calling the set-up view before the one and after the
 * other; a panel without such a view is simply switched.
 */
#include "meta_view/hub/HubSubScreenControllerView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::HUB {

void HubSubScreenControllerView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("setuperView", setuperView_);
}

void HubSubScreenControllerView::Activate() {
  if (setuperView_) setuperView_->ActivationSetup();
  gameObject().SetActive(true);
}

void HubSubScreenControllerView::Deactivate() {
  gameObject().SetActive(false);
  if (setuperView_) setuperView_->DeactivationSetup();
}

}  // namespace Vantorel::View::HUB
