#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/Scene.hpp"

namespace Engine {

// A scene load under way (SceneManager::LoadSceneOperation). Progress is 0 until the load's
// frame, 0.9 while activation is held, 1 once the scene is loaded (or the load failed).
// Holding activation keeps the scene out of the loaded scenes until it is allowed again.
class SceneLoadOperation {
 public:
  bool isDone() const { return completion_.IsCompleted(); }
  float progress() const { return isDone() ? 1.0f : progress_; }
  bool allowSceneActivation() const { return allowActivation_; }
  // Allowing activation of a held load finishes it at the start of the next frame.
  void SetAllowSceneActivation(bool allow);
  // Completes with the loaded scene, or fails as SceneManager::LoadSceneAsync does.
  Task<Scene> Completion() const { return completion_.GetTask(); }

 private:
  friend class SceneManager;
  explicit SceneLoadOperation(std::function<void()> resume) : resume_(std::move(resume)) {}

  std::function<void()> resume_;  // posts the held load again
  TaskCompletionSource<Scene> completion_;
  bool allowActivation_ = true;
  bool waiting_ = false;  // held: nothing is posted until activation is allowed
  float progress_ = 0.0f;
};

}  // namespace Engine
