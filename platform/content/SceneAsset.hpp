#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/Asset.hpp"

namespace Engine {

// A scene as content ("$type": "Scene"): its name is the asset's name, its root objects are
// object descriptions as in templates.
//   {"$type": "Scene", "name": "Boot", "address": "Scenes/Boot", "objects": [{"name": "Boot"}]}
// Load it through SceneManager::LoadSceneAsync (by name or address).
class SceneAsset final : public Asset {
 public:
  void Deserialize(const FieldReader& fields) override;
  const nlohmann::json& Objects() const { return objects_; }

 private:
  nlohmann::json objects_ = nlohmann::json::array();
};

}  // namespace Engine
