/*
 * Listens to the scene manager's notifications and raises a shared flag when the change chosen by
 * `to` happens to the named scene. Run lowers the flag and polls it, so the handlers never touch a
 * task directly. Listening begins in Awake and ends in OnDestroy or, failing that, in the
 * destructor.
 */
#include "app_core/feedbacks/WaitForScene.hpp"

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/SceneManager.hpp"

namespace FeedbackSystem {

WaitForScene::~WaitForScene() { StopListening(); }

void WaitForScene::Deserialize(const Engine::FieldReader& fields) {
  FeedbackBehavior::Deserialize(fields);
  fields.Read("sceneName", sceneName);
  fields.Read("to", to);
}

// Replaces the base Awake without calling it, so the Created option joins no group here, while
// Started and Enabled still do.
void WaitForScene::Awake() {
  listeningTo_ = Engine::SceneManager::Current();
  if (!listeningTo_) return;
  listeningTo_->sceneLoaded.Add(this, &WaitForScene::OnSceneLoaded);
  listeningTo_->sceneUnloaded.Add(this, &WaitForScene::OnSceneUnloaded);
  listeningTo_->activeSceneChanged.Add(this, &WaitForScene::OnActiveSceneChanged);
}

void WaitForScene::OnDestroy() { StopListening(); }

void WaitForScene::StopListening() {
  // Compares the pointer before using it, because a manager that is no longer current may be gone.
  // The second call finds null and does nothing.
  if (!listeningTo_ || Engine::SceneManager::Current() != listeningTo_) return;
  listeningTo_->sceneLoaded.Remove(this, &WaitForScene::OnSceneLoaded);
  listeningTo_->sceneUnloaded.Remove(this, &WaitForScene::OnSceneUnloaded);
  listeningTo_->activeSceneChanged.Remove(this, &WaitForScene::OnActiveSceneChanged);
  listeningTo_ = nullptr;
}

void WaitForScene::OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode) {
  if (to == WaitForSceneOptions::Load && scene.name() == sceneName) *completed = true;
}

void WaitForScene::OnSceneUnloaded(const Engine::Scene& scene) {
  if (to == WaitForSceneOptions::Unload && scene.name() == sceneName) *completed = true;
}

void WaitForScene::OnActiveSceneChanged(const Engine::Scene& previous, const Engine::Scene& next) {
  // With sceneName "Menu", a change from "Menu" to "Battle" completes Deactivate but not Activate.
  if (to == WaitForSceneOptions::Deactivate && previous.IsValid() && previous.name() == sceneName) *completed = true;
  if (to == WaitForSceneOptions::Activate && next.IsValid() && next.name() == sceneName) *completed = true;
}

Engine::Task<void> WaitForScene::Run() {
  *completed = false;
  return Engine::Async::WaitUntil([flag = completed] { return *flag; });
}

}  // namespace FeedbackSystem
