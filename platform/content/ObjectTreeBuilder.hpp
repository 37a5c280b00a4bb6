#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/core/Scene.hpp"

namespace Engine {

class ContentDatabase;
class GameObject;
class SceneManager;

// Builds game objects from the object descriptions of templates and scenes:
//   {"name": "Unit", "id": 1, "active": true, "layer": 0, "tag": "Untagged",
//    "position": [0, 0, 0], "rotation": [0, 0, 0] (Euler degrees, or x, y, z, w), "scale": [1, 1, 1],
//    "components": [{"$type": "Health", "id": 10, "enabled": true, ...fields}],
//    "children": [ ...object descriptions ]}
// A root of a scene or list may instead be an instance of a template, optionally renamed:
//   {"$template": "templates/StartupView", "name": "StartupView"}
// Local ids ("id") are shared by objects and components of one file; fields refer to them with
// {"$id": n}. All objects and components exist before any field is read, so references may
// point forward; the objects stay dormant (no callbacks) until the caller awakens them.
class ObjectTreeBuilder final : public IFieldContext {
 public:
  // `database` resolves {"$ref": ...} (null: asset references fail); `where` starts messages.
  ObjectTreeBuilder(ContentDatabase* database, std::string where);

  // Checks descriptions before anything is built: their shape, registered component types,
  // unique local ids, and that every reference names one of them. Throws ContentException.
  static void Validate(const nlohmann::json& objects, const std::string& where);

  // Builds the list of descriptions as dormant roots of `scene`, or of `parent` when given.
  // On failure it destroys what it built and throws ContentException.
  std::vector<GameObject*> Build(SceneManager& manager, const nlohmann::json& objects, const Scene& scene,
                                 GameObject* parent = nullptr);

  Object* FindLocal(std::int64_t id) const override;
  std::shared_ptr<Asset> LoadReferencedAsset(const std::string& address) override;

 private:
  struct PendingFields {
    Component* component;
    const nlohmann::json* description;
    std::string where;
  };

  void CreateTree(SceneManager& manager, const nlohmann::json& description, GameObject* parentObject,
                  const Scene& scene, GameObject* attachTo, const std::string& where);
  void BuildTemplateInstance(SceneManager& manager, const nlohmann::json& description, const nlohmann::json& address,
                             const Scene& scene, GameObject* parent);
  void Discard(SceneManager& manager);

  ContentDatabase* database_;
  std::string where_;
  std::unordered_map<std::int64_t, Object*> locals_;
  std::vector<PendingFields> pending_;
  std::vector<GameObject*> roots_;
};

}  // namespace Engine
