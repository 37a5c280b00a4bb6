/*
 * Shows the outcome of a gacha opening and leads back to the gacha panel. Open stores the results
 * in a static list and asks for the screen; when that screen awakes, it builds the cards from the
 * list, connects its two buttons, starts the grow-in animation and arms the autoplay presses. The
 * list is the sole link between the opener and the screen, so it has to be filled before the
 * screen is requested. The feedback button then reveals the cards and the next button opens the
 * panel's screen.
 */
#include "meta_view/gacha/GachaRewardScreenView.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"
#include "meta_view/gacha/GachaLog.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Meta::Gacha::View {

using BrannicGames::GameLogTags;
using BrannicGames::Gacha::GachaResult;
using ScreenFlowExtensions::SceneLoaderScreenFlow;

// A function-local static, created on first use and shared by all instances; Open replaces its
// contents and nothing here empties it, so a screen that awakes again without a new Open shows the
// same results.
std::vector<GachaResult>& GachaRewardScreenView::ResultList() {
  static std::vector<GachaResult> results;
  return results;
}

void GachaRewardScreenView::Open(std::vector<GachaResult> results) {
  std::string text = "### TEST Gacha results:\n";
  for (const GachaResult& result : results) text += (result.SelectedEntry ? result.SelectedEntry->name() : std::string()) + "\n";
  Engine::Log::Info(text);
  // Moved after the log text has been built, which still reads the results, and before OpenScreen,
  // because Awake reads the list.
  ResultList() = std::move(results);
  SceneLoaderScreenFlow::OpenScreen(ScreenName, false).Forget();
}

void GachaRewardScreenView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("gachaOpeningFeedbackButton", gachaOpeningFeedbackButton_);
  fields.Read("cardViewNextButton", cardViewNextButton_);
  fields.Read("gachaOpeningFeedbackObject", gachaOpeningFeedbackObject_);
  fields.Read("rewardedCardsViewerObject", rewardedCardsViewerObject_);
  fields.Read("cardPrefab", cardPrefab_);
  fields.Read("cardHolder", cardHolder_);
}

void GachaRewardScreenView::Awake() {
  CreateCardsFromResult();
  if (gachaOpeningFeedbackButton_)
    gachaOpeningFeedbackButton_->onClick().AddListener(this, &GachaRewardScreenView::GachaFeedbackButtonCallback);
  if (cardViewNextButton_) cardViewNextButton_->onClick().AddListener(this, &GachaRewardScreenView::CardViewNextButtonCallback);
  BuildTimeline();
  PressOnByItself();
}

// Arms both presses at once; their conditions put them in order, since the next button waits for
// the card viewer that the feedback button activates.
void GachaRewardScreenView::PressOnByItself() {
  using Vantorel::View::Common::AutoPlayPress;
  auto onThisScreen = [] {
    auto flow = ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
    // Without a screen flow service the screen counts as current, so the presses are not held
    // back.
    return !flow || (Vantorel::View::HUB::HubAutoPlay::AreScreensSettled() && flow->GetCurrentScreenName() == ScreenName);
  };
  AutoPlayPress::PressWhenReady(gachaOpeningFeedbackButton_.Get(), onThisScreen);
  const Engine::Ref<Engine::GameObject> viewer = rewardedCardsViewerObject_;
  // A missing viewer does not block the press. The additional 2000 ms on top of the default delay
  // leave the cards on view for a while.
  AutoPlayPress::PressWhenReady(
      cardViewNextButton_.Get(), [onThisScreen, viewer] { return onThisScreen() && (!viewer || viewer->activeInHierarchy()); },
      AutoPlayPress::DefaultDelayMilliseconds + AutoPlayCardsShownMilliseconds);
}

void GachaRewardScreenView::BuildTimeline() {
  if (!gachaOpeningFeedbackObject_) return;
  Engine::Transform* feedback = &gachaOpeningFeedbackObject_->transform();
  gachaTimeline_ = std::make_unique<Engine::Timeline>();
  // The scale runs from 0.3 to 1 on x and y within 0.6 seconds, while z stays 1. OutBack
  // overshoots the final size a little before settling on it. The setter checks its handle because
  // the feedback object may be gone while the timeline still runs.
  gachaTimeline_->Add<Engine::Vector3>(
      0.0, FeedbackGrowSeconds, Engine::Vector3(0.3f, 0.3f, 1.0f), Engine::Vector3::one(),
      [feedback = Engine::Ref<Engine::Transform>(feedback)](const Engine::Vector3& scale) {
        if (feedback) feedback->SetLocalScale(scale);
      },
      Engine::Ease::OutBack);
  // Applies the starting scale of 0.3 at once, so the feedback is not seen at full size before the
  // first step of the timeline.
  gachaTimeline_->Evaluate(0.0);
  gachaTimeline_->Play(Engine::TimeDomain::Unscaled);
}

// Makes one card per result, in draw order. A result that is not a unit card, or whose card the
// card service does not find, logs an error and ends the whole loop: with three results and a bad
// second one, the third gets no card.
void GachaRewardScreenView::CreateCardsFromResult() {
  auto cards = ServiceLocator::GameServices::GetService<Vantorel::ICardService>();
  for (const GachaResult& result : ResultList()) {
    if (!cardPrefab_) return;
    Engine::GameObject* made = cardPrefab_->Instantiate(cardHolder_.Get());
    // Recorded before the checks below, so a card whose result turns out to be unusable is still
    // listed in CreatedCards, though without a unit set up on it.
    createdCards_.emplace_back(made);
    auto cardEntry = std::dynamic_pointer_cast<System::Gacha::UnitCardGachaResultEntry>(result.SelectedEntry);
    if (!cardEntry) {
      LogGachaScreenError(GameLogTags::GACHA, "During gacha opening, couldn't cast [" +
                                                  (result.SelectedEntry ? result.SelectedEntry->name() : std::string()) +
                                                  "] to UnitCardGachaResultEntry");
      return;
    }
    auto config = cardEntry->UnitCardConfig();
    std::shared_ptr<Vantorel::UnitCard> card;
    if (!config || !cards || !cards->TryGetUnitCard(*config, card)) {
      LogGachaScreenError(GameLogTags::GACHA, "During gacha opening, couldn't find [" +
                                                  (config ? config->name() : cardEntry->name()) + "] UnitCard");
      return;
    }
    if (auto* view = made->GetComponentInChildren<Vantorel::UnitCardView>(true)) view->Setup(card);
  }
}

void GachaRewardScreenView::GachaFeedbackButtonCallback() {
  if (rewardedCardsViewerObject_) rewardedCardsViewerObject_->SetActive(true);
}

void GachaRewardScreenView::CardViewNextButtonCallback() { SceneLoaderScreenFlow::OpenScreen(GachaPanelName, false).Forget(); }

// Stops playback first, then applies the state at the full duration, which leaves the feedback at
// scale 1.
void GachaRewardScreenView::GoToTimelineEnd() {
  if (!gachaTimeline_) return;
  gachaTimeline_->Stop();
  gachaTimeline_->Evaluate(gachaTimeline_->Duration());
}

}  // namespace Meta::Gacha::View
