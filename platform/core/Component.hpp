#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.hpp"

namespace Engine {

class FieldReader;
class GameObject;
class Transform;

// A part of a game object. Its name and tag are the object's. The object is attached right after
// construction: constructors must not reach it (use Awake).
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Reads the designer-set fields when the component is built from a scene or a template, before
  // Awake. Override it and read each field with fields.Read("name", member_); fields absent from
  // the data keep their defaults. Include "platform/content/FieldReader.hpp" to implement it.
  virtual void Deserialize(const FieldReader& fields);

  // Look-ups on the component's game object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class SceneManager;
  GameObject* gameObject_ = nullptr;
};

}  // namespace Engine

// The look-up templates above are defined once GameObject is complete.
#include "platform/core/GameObject.hpp"
