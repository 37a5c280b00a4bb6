#pragma once

#include "presentation/screen_flow/StackableScreenConfig.hpp"

namespace BrannicGames::ScreenFlow {

// The scene shown while a full screen changes.
class SceneStackManagerConfig : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  BundledSceneWeakReference loadingScene;
  // Laid over the current scenes and given time to animate in and out.
  bool IsLoadingSceneAnimated = false;
  int DelayAfterLoading = 0;     // milliseconds of real time
  int DelayBeforeUnloading = 0;  // milliseconds of real time
};

}  // namespace BrannicGames::ScreenFlow
