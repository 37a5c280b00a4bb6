/*
 * Fills the loading-scene settings from a content asset's named fields; the quoted keys belong to
 * the stored data, whatever the members are called.
 */
#include "presentation/screen_flow/SceneStackManagerConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::ScreenFlow {

void SceneStackManagerConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("loadingScene", loadingScene);
  fields.Read("IsLoadingSceneAnimated", IsLoadingSceneAnimated);
  fields.Read("DelayAfterLoading", DelayAfterLoading);
  fields.Read("DelayBeforeUnloading", DelayBeforeUnloading);
}

}  // namespace BrannicGames::ScreenFlow
