#pragma once

#include <memory>
#include <string>

namespace Engine {

class Object;
class SceneManager;

namespace Detail {
// Shared between an object and the handles to it, so that handles can tell "destroyed" (Destroy
// was called, the object reads as absent at once) and "freed" (the memory is gone) apart.
struct ObjectLiveness {
  Object* object = nullptr;
  bool alive = true;
};
}  // namespace Detail

// Base of everything the scene manager owns: game objects and their components. Each has an
// instance id, unique and increasing across the process, and a name.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // True from the moment Destroy was called on it (or on an object it belongs to): from then on
  // it reads as absent through every handle, although its memory lives to the end of the frame.
  bool IsDestroyed() const { return !liveness_->alive; }

  // Destroys a game object (with its children and components) or a single component in the
  // current frame's destruction phase: OnDisable and OnDestroy run then, once. With a delay, it
  // is destroyed once that much scaled game time has passed (by the frame loop's delay rule).
  // Null, or an object already destroyed, is ignored.
  static void Destroy(Object* object, double delaySeconds = 0.0);
  // Tears the object down and frees it now. For tests and tools: never from inside one of the
  // object's own callbacks.
  static void DestroyImmediate(Object* object);
  // Moves a root game object (or the object of a component) to the scene that survives single
  // scene loads.
  static void DontDestroyOnLoad(Object* object);

  const std::shared_ptr<Detail::ObjectLiveness>& Liveness() const { return liveness_; }

 private:
  friend class SceneManager;
  friend class GameObject;

  int instanceId_;
  std::string name_;
  std::shared_ptr<Detail::ObjectLiveness> liveness_;
  bool tornDown_ = false;  // its OnDisable/OnDestroy have run; only the memory is left
};

}  // namespace Engine
