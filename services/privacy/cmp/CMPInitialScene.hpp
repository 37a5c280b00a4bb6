#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/SceneLoadOperation.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// Sits in the scene the app opens first and holds the game's first scene back until the
// consent-form flow has finished: the scene loads in the background and activates in the first
// frame that finds the flow finished. With the flow switched off it loads the scene at once.
class CMPInitialScene : public Engine::Behaviour {
 public:
  // The name of the game's first scene.
  std::string gameInitialScene;

  void Deserialize(const Engine::FieldReader& fields) override;

  bool IsWaitingForConsentFlow() const { return checking; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Engine::SceneLoadOperation> sceneLoad;
  bool checking = false;
};

}  // namespace Vantorel
