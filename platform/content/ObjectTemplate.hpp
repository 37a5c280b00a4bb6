#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/Asset.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class GameObject;
class Transform;

// An object template: a tree of objects with components and their designer-set fields,
// instantiated as fresh copies.
//   {"$type": "ObjectTemplate", "address": "Templates/Marker",
//    "root": {"name": "Marker", "id": 1, "components": [{"$type": "Blink", "target": {"$id": 2}}],
//             "children": [{"name": "Sprite", "id": 2}]}}
// References inside the template ({"$id": n}) bind to the objects of each copy; asset references
// ({"$ref": ...}) are loaded from the database that loaded the template.
class ObjectTemplate final : public Asset {
 public:
  void Deserialize(const FieldReader& fields) override;
  // The root object description; null before the template is loaded.
  const nlohmann::json& Root() const;

  // A new copy under `parent` (or at the root of the active scene) with the template root's
  // own local position, rotation and scale. Its components have had Awake and OnEnable (when
  // active) when it returns. Throws ContentException when a field cannot be read; nothing of
  // the copy is left behind then.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // The same, placed at a world position with no rotation.
  GameObject* Instantiate(Transform* parent, const Vector3& position) const;

 private:
  GameObject* Build(Transform* parent, const Vector3* position) const;
  // Held by pointer so that the header needs only the JSON declarations.
  std::shared_ptr<const nlohmann::json> root_;
};

inline GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr) {
  return objectTemplate.Instantiate(parent);
}
inline GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent, const Vector3& position) {
  return objectTemplate.Instantiate(parent, position);
}

}  // namespace Engine
