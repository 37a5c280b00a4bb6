#pragma once

#include <string>

#include "platform/core/Scene.hpp"

namespace Engine {

class SceneManager;

// Where the scene manager finds the scenes it loads by name (the content database).
class ISceneSource {
 public:
  virtual ~ISceneSource() = default;
  // The name the scene will have; throws when no scene has this name or address.
  virtual std::string ResolveSceneName(const std::string& nameOrAddress) = 0;
  // Creates the scene's root objects, dormant, in `scene` through
  // SceneManager::CreateDormantGameObject (the manager awakens them once the load is
  // committed). Throws when the scene cannot be built; the manager then removes what was built.
  virtual void BuildScene(const std::string& nameOrAddress, SceneManager& manager, const Scene& scene) = 0;
};

}  // namespace Engine
