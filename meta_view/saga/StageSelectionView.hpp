#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta_view/hub/HubSubScreenSetuperView.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/ChapterConfig.hpp"

namespace Vantorel::View::HUB {

// The hub's stage-list panel: the selected chapter's header, one button per stage, and an
// overview of the credits the chapter's stages give (the recurring rewards of all its stages
// and the chest of its last, boss stage). Built anew at every showing and destroyed when the
// panel is left, so it always shows the current states. Under autoplay the stage to play next
// presses itself.
//   {"$type": "StageSelectionView", "scrollRect": {"$id": 3}, "scrollHolderTransform": {"$id": 4},
//    "stageButtonPrefab": {"$ref": "Templates/StageSelectionButton"}, "chapterLabel": {"$id": 5},
//    "chapterDescriptiveLabel": {"$id": 6}, "headerBannerVisual": {"$id": 7}, "rewardHolder": {"$id": 8},
//    "stageRewardsHolder": {"$id": 9}, "bossRewardsHolder": {"$id": 10},
//    "genericRewardHolderPrefab": {"$ref": "Templates/GenericRewardHolder"}}
class StageSelectionView : public HubSubScreenSetuperView {
 public:
  static constexpr const char* ViewText = "{0}";
  static constexpr const char* ViewDescriptiveText = "Description for {0}";
  // Room under the last stage button, so that it scrolls clear of the panel's bottom bar.
  static constexpr float ListBottomPadding = 40.0f;

  void ActivationSetup() override;
  void DeactivationSetup() override;

  // The list's vertical position (1 is the top, where the first stage stands) that shows the
  // unlocked stage of n; a list of one stage or none stays at its top.
  static float ScrollPositionFor(int unlockedIndex, int stageCount);

  const std::vector<Engine::Ref<Engine::GameObject>>& InstantiatedButtons() const { return instantiatedButtons_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& InstantiatedRewards() const { return instantiatedRewards_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> ActivationSteps(Engine::OwnerRef<StageSelectionView> self);
  static Engine::Task<void> DeactivationSteps(Engine::OwnerRef<StageSelectionView> self);
  static Engine::Task<void> SetScrollPosition(Engine::OwnerRef<StageSelectionView> self, int unlockedIndex, int stageCount);
  static Engine::Task<void> RebuildRewardLayoutNextFrame(Engine::OwnerRef<StageSelectionView> self);
  // With no chapter chosen yet (the map found none unlocked), the current chapter stands in.
  static std::shared_ptr<ChapterConfig> ChapterToShow();
  void SetupHeader(const ChapterConfig& chapter);
  void ShowBanner(const std::string& spriteAddress);
  void SetupRewardOverview(const ChapterConfig& chapter);
  void ShowRewardIcons(Engine::Transform* holder, const std::vector<std::string>& creditNames);

  Engine::Ref<Engine::ScrollRect> scrollRect_;
  Engine::Ref<Engine::Transform> scrollHolderTransform_;
  std::shared_ptr<Engine::ObjectTemplate> stageButtonPrefab_;
  Engine::Ref<Engine::Text> chapterLabel_;
  Engine::Ref<Engine::Text> chapterDescriptiveLabel_;
  Engine::Ref<Engine::Image> headerBannerVisual_;
  Engine::Ref<Engine::RectTransform> rewardHolder_;
  Engine::Ref<Engine::Transform> stageRewardsHolder_;
  Engine::Ref<Engine::Transform> bossRewardsHolder_;
  std::shared_ptr<Engine::ObjectTemplate> genericRewardHolderPrefab_;
  std::vector<Engine::Ref<Engine::GameObject>> instantiatedButtons_;
  std::vector<Engine::Ref<Engine::GameObject>> instantiatedRewards_;

  // The first showing in a hub scene waits a frame before scrolling, so that the list has been
  // laid out once; one hub scene exists at a time.
  static bool firstFrameFlagForUniqueHubInstance;
};

}  // namespace Vantorel::View::HUB
