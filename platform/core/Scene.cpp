/*
 * Answers queries on a scene handle from its shared data, giving an empty result for the default
 * handle.
 */
#include "platform/core/Scene.hpp"

#include "platform/core/GameObject.hpp"

namespace Engine {

const std::string& Scene::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

int Scene::rootCount() const {
  if (!data_) return 0;
  int count = 0;
  // Roots marked destroyed stay listed until their teardown, so they are skipped.
  for (auto* root : data_->roots)
    if (!root->IsDestroyed()) ++count;
  return count;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (!data_) return roots;
  for (auto* root : data_->roots)
    if (!root->IsDestroyed()) roots.push_back(root);
  return roots;
}

}  // namespace Engine
