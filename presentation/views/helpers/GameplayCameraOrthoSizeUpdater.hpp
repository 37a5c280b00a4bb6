#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Camera.hpp"

namespace Vantorel::View::Common {

// Sets the battle camera's vertical field of view for the screen's aspect ratio each time it
// is enabled, so the board fits tall phones and tablets alike.
//   {"$type": "GameplayCameraOrthoSizeUpdater", "gameplayCam": {"$id": 1},
//    "minimumFieldOfView": 60, "defaultFieldOfView": 65, "maximumFieldOfView": 70}
class GameplayCameraOrthoSizeUpdater : public Engine::Behaviour {
 public:
  void SetGameplayCam(Engine::Camera* camera) { gameplayCam_ = camera; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Camera> gameplayCam_;
  float minimumFieldOfView_ = 60.0f;
  float defaultFieldOfView_ = 65.0f;
  float maximumFieldOfView_ = 70.0f;
};

}  // namespace Vantorel::View::Common
