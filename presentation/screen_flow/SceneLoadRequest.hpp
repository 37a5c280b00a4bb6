#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/SceneLoadOperation.hpp"

namespace BrannicGames::AssetBundleSimplified {

// A scene load that starts once its bundle is loaded. Fails when the bundle or the scene cannot
// be loaded.
class SceneLoadRequest : public std::enable_shared_from_this<SceneLoadRequest> {
 public:
  bool keepWaiting() const { return !asyncOperation || !asyncOperation->isDone(); }
  // Runs at once when the scene is already loaded; never runs for a failed load.
  void AddCallback(std::function<void()> callback);
  Engine::Task<void> Completion() const { return completion.GetTask(); }

  // Absent until the bundle is ready.
  std::shared_ptr<Engine::SceneLoadOperation> asyncOperation;

  // For the loader.
  void Start(std::shared_ptr<Engine::SceneLoadOperation> operation);
  void Fail(std::exception_ptr error);

 private:
  std::vector<std::function<void()>> onComplete;
  Engine::TaskCompletionSource<void> completion;
};

}  // namespace BrannicGames::AssetBundleSimplified
