/*
 * Reads screen descriptions, and the scene and bundle names that point to their scenes, from
 * content fields. The quoted keys must stay as the stored data has them.
 */
#include "presentation/screen_flow/StackableScreenConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::ScreenFlow {

void BundledSceneWeakReference::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("SceneName", SceneName);
  fields.Read("BundleName", BundleName);
}

void StackableScreenConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("ScreenName", ScreenName);
  fields.Read("Scenes", Scenes);
  fields.Read("IsPopup", IsPopup);
  fields.Read("IsRoot", IsRoot);
  fields.Read("AllowStackOverSelf", AllowStackOverSelf);
}

}  // namespace BrannicGames::ScreenFlow
