#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/CanvasScaler.hpp"

namespace Vantorel::View::Common {

// Sets the canvas scaler's match for the screen's aspect ratio each time it is enabled. The
// match only counts in the scaler's MatchWidthOrHeight mode; the shipped canvases expand
// instead, which fits every shape whole, so none of them carries this component.
//   {"$type": "CanvasScalerResolutionMatchUpdater", "canvasScaler": {"$id": 1}}
class CanvasScalerResolutionMatchUpdater : public Engine::Behaviour {
 public:
  void SetCanvasScaler(Engine::CanvasScaler* scaler) { canvasScaler_ = scaler; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<Engine::CanvasScaler> canvasScaler_;
};

}  // namespace Vantorel::View::Common
