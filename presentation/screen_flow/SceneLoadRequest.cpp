/*
 * Carries one scene load to its outcome: Start follows the operation, then runs the waiting
 * callbacks and completes the task, while Fail drops the callbacks and hands the error to whoever
 * awaits Completion().
 */
#include "presentation/screen_flow/SceneLoadRequest.hpp"

namespace BrannicGames::AssetBundleSimplified {

void SceneLoadRequest::AddCallback(std::function<void()> callback) {
  if (completion.IsCompleted()) {
    if (!completion.GetTask().IsFaulted()) callback();
    return;
  }
  onComplete.push_back(std::move(callback));
}

void SceneLoadRequest::Start(std::shared_ptr<Engine::SceneLoadOperation> operation) {
  asyncOperation = std::move(operation);
  Engine::Task<Engine::Scene> loaded = asyncOperation->Completion();
  // The continuation holds the request until the scene is in, whoever else lets it go.
  loaded.ContinueWith([self = shared_from_this(), loaded] {
    if (auto error = loaded.Exception()) return self->Fail(error);
    std::vector<std::function<void()>> callbacks = std::move(self->onComplete);
    self->onComplete.clear();
    for (auto& callback : callbacks) callback();
    // Set after the callbacks, so code resumed by Completion() finds their work done.
    self->completion.SetResult();
  });
}

void SceneLoadRequest::Fail(std::exception_ptr error) {
  // The first outcome stands; a later failure changes nothing.
  if (completion.IsCompleted()) return;
  onComplete.clear();
  completion.SetException(error);
}

}  // namespace BrannicGames::AssetBundleSimplified
