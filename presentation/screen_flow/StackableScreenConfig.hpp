#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {
class FieldReader;
}

namespace BrannicGames::ScreenFlow {

// Names a scene without holding it.
struct BundledSceneWeakReference {
  std::string SceneName;
  std::string BundleName;
  void Deserialize(const Engine::FieldReader& fields);
};

// One screen or popup: its name and the scenes it is made of, the first being its main scene.
class StackableScreenConfig : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  std::string ScreenName;
  std::vector<BundledSceneWeakReference> Scenes;
  bool IsPopup = false;  // opens over the top screen instead of replacing it
  bool IsRoot = false;   // pushing it drops every screen below
  bool AllowStackOverSelf = false;
};

}  // namespace BrannicGames::ScreenFlow
