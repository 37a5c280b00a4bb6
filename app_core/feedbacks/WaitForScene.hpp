#pragma once

#include <memory>
#include <string>

#include "app_core/feedbacks/FeedbackBehavior.hpp"
#include "app_core/feedbacks/FeedbackOptions.hpp"
#include "platform/core/Scene.hpp"

namespace Engine {
class SceneManager;
}

namespace FeedbackSystem {

// A component feedback that waits for a scene change: the scene named `sceneName` loaded,
// unloaded, made active or no longer active. Only changes after a run started count; the run
// tests once per frame at the update step. It listens to the scene notifications from its
// creation to its destruction, in place of the group moments "created" and "destroyed".
class WaitForScene : public FeedbackBehavior {
 public:
  ~WaitForScene() override;

  Engine::Task<void> Run() override;
  void Deserialize(const Engine::FieldReader& fields) override;

  std::string sceneName;
  WaitForSceneOptions to = WaitForSceneOptions::Load;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);
  void OnSceneUnloaded(const Engine::Scene& scene);
  void OnActiveSceneChanged(const Engine::Scene& previous, const Engine::Scene& next);
  void StopListening();

  std::shared_ptr<bool> completed = std::make_shared<bool>(false);
  Engine::SceneManager* listeningTo_ = nullptr;
};

}  // namespace FeedbackSystem
