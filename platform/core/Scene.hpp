#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class SceneManager;

enum class LoadSceneMode { Single, Additive };

namespace Detail {
struct SceneData {
  std::string name;
  int handle = 0;
  bool loaded = false;
  bool building = false;    // objects are being created into it before it is announced
  bool persistent = false;  // the scene of objects kept across single loads
  std::vector<GameObject*> roots;
};
}  // namespace Detail

// A handle to a scene. Copies refer to the same scene; a handle stays valid after the scene is
// unloaded (its name stays, isLoaded turns false, it has no roots). The default handle is
// invalid.
class Scene {
 public:
  Scene() = default;

  bool IsValid() const { return static_cast<bool>(data_); }
  const std::string& name() const;
  int handle() const { return data_ ? data_->handle : 0; }
  bool isLoaded() const { return data_ && data_->loaded; }
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  friend class SceneManager;
  friend class GameObject;
  explicit Scene(std::shared_ptr<Detail::SceneData> data) : data_(std::move(data)) {}
  std::shared_ptr<Detail::SceneData> data_;
};

}  // namespace Engine
