#pragma once

#include "meta_view/hub/HubSubScreenSetuperView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::HUB {

// The root of one hub panel. Its set-up view (optional) prepares the panel before it is shown
// and tidies up after it is hidden.
//   {"$type": "HubSubScreenControllerView", "setuperView": {"$id": 12}}
class HubSubScreenControllerView : public Engine::Behaviour {
 public:
  // The set-up view first, then the panel's object.
  void Activate();
  // The panel's object first, then the set-up view.
  void Deactivate();

  void SetSetuperView(HubSubScreenSetuperView* view) { setuperView_ = view; }
  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<HubSubScreenSetuperView> setuperView_;
};

}  // namespace Vantorel::View::HUB
