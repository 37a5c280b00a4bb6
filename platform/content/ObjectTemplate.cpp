/*
 * Keeps one validated object description and makes live copies of it on demand. Deserialize checks
 * and stores the description. Both Instantiate overloads go through Build, which creates a dormant
 * tree with a new ObjectTreeBuilder, places it if asked and then awakens it.
 */
#include "platform/content/ObjectTemplate.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTreeBuilder.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"

namespace Engine {

void ObjectTemplate::Deserialize(const FieldReader& fields) {
  const nlohmann::json* root = fields.Find("root");
  if (!root) throw ContentException(fields.Where() + ": a template needs \"root\": an object description");
  // Validate expects a list, hence the one-element array. It throws before root_ is assigned, so a
  // bad description is never stored.
  ObjectTreeBuilder::Validate(nlohmann::json::array({*root}), fields.Where());
  root_ = std::make_shared<const nlohmann::json>(*root);
}

const nlohmann::json& ObjectTemplate::Root() const {
  static const nlohmann::json none;
  return root_ ? *root_ : none;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const { return Build(parent, nullptr); }

GameObject* ObjectTemplate::Instantiate(Transform* parent, const Vector3& position) const {
  return Build(parent, &position);
}

GameObject* ObjectTemplate::Build(Transform* parent, const Vector3* position) const {
  if (Root().is_null()) throw ContentException("The template '" + path() + "' was not loaded");
  SceneManager* manager = parent ? &parent->gameObject().manager() : SceneManager::Current();
  if (!manager) throw std::logic_error("No scene manager is running: templates need one");
  ObjectTreeBuilder builder(database(), path());
  // With a parent, the copy joins the parent's scene and manager, which need not be the active or
  // current ones.
  Scene scene = parent ? parent->gameObject().scene() : manager->GetActiveScene();
  std::vector<GameObject*> roots =
      builder.Build(*manager, nlohmann::json::array({*root_}), scene, parent ? &parent->gameObject() : nullptr);
  GameObject* root = roots.front();
  // The position is set while the tree is still dormant, so Awake already sees the final place.
  if (position) {
    root->transform().SetPosition(*position);
    root->transform().SetRotation(Quaternion::identity());
  }
  manager->Awaken(*root);
  return root;
}

}  // namespace Engine
