#pragma once

#include <memory>
#include <vector>

#include "economy/gacha/GachaResult.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/ui/Button.hpp"

namespace Meta::Gacha::View {

// "GachaRewardScreen": the opened box's feedback (it grows in when the screen appears), which a
// tap turns into the cards won; the next button leads back to the gacha panel. Open keeps the
// results for the screen it asks for; they stay until the next opening. Under autoplay the
// feedback and then, once the cards have been shown a while, the next button press themselves.
//   {"$type": "GachaRewardScreenView", "gachaOpeningFeedbackButton": {"$id": 3}, "cardViewNextButton": {"$id": 4},
//    "gachaOpeningFeedbackObject": {"$id": 5}, "rewardedCardsViewerObject": {"$id": 6},
//    "cardPrefab": {"$ref": "Templates/GachaRewardCard"}, "cardHolder": {"$id": 7}}
class GachaRewardScreenView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "GachaRewardScreen";
  static constexpr const char* GachaPanelName = "UnitsGachaScreen";
  // How long the feedback grows in.
  static constexpr double FeedbackGrowSeconds = 0.6;
  // Under autoplay, how long the cards won are shown before the next button is pressed.
  static constexpr int AutoPlayCardsShownMilliseconds = 2000;

  static void Open(std::vector<BrannicGames::Gacha::GachaResult> results);
  static const std::vector<BrannicGames::Gacha::GachaResult>& gachaResultList() { return ResultList(); }

  void CreateCardsFromResult();
  void GachaFeedbackButtonCallback();
  void CardViewNextButtonCallback();
  void GoToTimelineEnd();

  const std::vector<Engine::Ref<Engine::GameObject>>& CreatedCards() const { return createdCards_; }
  Engine::Timeline* gachaTimeline() const { return gachaTimeline_.get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static std::vector<BrannicGames::Gacha::GachaResult>& ResultList();
  void BuildTimeline();
  void PressOnByItself();

  Engine::Ref<Engine::Button> gachaOpeningFeedbackButton_;
  Engine::Ref<Engine::Button> cardViewNextButton_;
  Engine::Ref<Engine::GameObject> gachaOpeningFeedbackObject_;
  Engine::Ref<Engine::GameObject> rewardedCardsViewerObject_;
  std::shared_ptr<Engine::ObjectTemplate> cardPrefab_;
  Engine::Ref<Engine::Transform> cardHolder_;
  std::unique_ptr<Engine::Timeline> gachaTimeline_;
  std::vector<Engine::Ref<Engine::GameObject>> createdCards_;
};

}  // namespace Meta::Gacha::View
