/*
 * Drives the loading screen from the start of the services to the first real screen. Awake starts
 * InitializeGame, which shows progress while the services start, then reads the stored consent
 * answer and either opens the next screen or requests consent. Failures go through
 * MarkStartupFailed, which stores the text and raises an event that ShowErrorState answers. The
 * view hides itself in Update after another screen has been pushed, so the watch on the screen
 * flow must be in place before a screen is opened.
 */
#include "meta_view/startup/GameInitializationView.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/notices/SaveFailedPopupView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::GameInitialization {

using ServiceLocator::GameServices;

void GameInitializationView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("sliderBar", sliderBar);
  fields.Read("loadingProgressText", loadingProgressText);
  fields.Read("errorPanel", errorPanel);
  fields.Read("errorText", errorText);
  fields.Read("quitButton", quitButton);
}

void GameInitializationView::ReportStartupFailure(const std::string& error) {
  Engine::Log::Error("[GameInitializationView] Start-up failed: " + error);
  MarkStartupFailed(error);
}

void GameInitializationView::MarkStartupFailed(const std::string& error) {
  // Stored before the event is raised: a view created later has missed the event, but its Awake
  // reads the stored text.
  startupFailure = error;
  onStartupFailed.Invoke(error);
}

void GameInitializationView::Awake() {
  if (errorPanel) errorPanel->SetActive(false);
  if (quitButton) quitButton->onClick().AddListener([] { Engine::Application::Quit(); });
  // The subscription covers failures still to come, the check below those that came before this
  // view. After an earlier failure InitializeGame is not started at all.
  onStartupFailed.Add(this, &GameInitializationView::ShowErrorState);
  if (startupFailure) {
    ShowErrorState(*startupFailure);
    return;
  }
  InitializeGame(Engine::Ref<GameInitializationView>(this)).Forget();
}

void GameInitializationView::Update() {
  // The push handler only sets the flag. Dropping the subscription and hiding the object happen
  // here, outside the event's own call.
  if (!hideRequested) return;
  hideRequested = false;
  StopWatchingScreens();
  gameObject().SetActive(false);
}

void GameInitializationView::HideWhenAScreenOpens() {
  auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  // Without a screen flow there is nothing to watch, and the loading view stays up.
  if (!flow) return;
  watchedFlow = flow;
  screenPushed = flow->OnScreenPush().Add([this](const BrannicGames::ScreenFlow::ScreenConfigPtr&) { hideRequested = true; });
}

void GameInitializationView::StopWatchingScreens() {
  // Called from Update and again from OnDestroy; the reset below makes the second call do nothing.
  // The flow is held weakly and may already be gone.
  if (auto flow = watchedFlow.lock(); flow && screenPushed) flow->OnScreenPush().Remove(*screenPushed);
  screenPushed.reset();
}

void GameInitializationView::OnDestroy() {
  StopWatchingScreens();
  Unsubscribe();
  onStartupFailed.Remove(this, &GameInitializationView::ShowErrorState);
}

void GameInitializationView::Unsubscribe() {
  // Reached from InitializeGame, ShowErrorState and OnDestroy, so it can run when the handler has
  // already been removed.
  GameServices::OnInitializationUpdated.Remove(this, &GameInitializationView::UpdateLoadingView);
}

Engine::Task<void> GameInitializationView::InitializeGame(Engine::OwnerRef<GameInitializationView> self) {
  self->UpdateLoadingView(0.0f);
  // InitializeServices: every progress report of the running sequence reaches the view.
  GameServices::OnInitializationUpdated.Add(self.Get(), &GameInitializationView::UpdateLoadingView);
  co_await GameServices::InitializationTask();
  self->Unsubscribe();
  // A failure reported during the wait has already brought up the error panel; going on would fill
  // the bar and open a screen over it.
  if (self->showingError) co_return;
  self->UpdateLoadingView(1.0f);
  self->HideWhenAScreenOpens();
  // From here on the screen flow can show the player that progress could not be saved.
  View::SaveFailedPopupView::WatchSaveFailures();

  // Stays empty only when the reading threw, which keeps a failed read apart from NotAnswered, a
  // valid answer that leads to the consent request.
  std::optional<ConsentAnswer> consent;
  std::string failure;
  try {
    consent = co_await GetGDPRConsent();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!consent) {
    // A save file that cannot be read must not leave the player on a full bar with nothing next;
    // it is the start-up's failure, so it also ends a run without a window with its code.
    const std::string error = "Reading the consent answer failed: " + failure;
    Engine::Log::Error("[GameInitializationView] " + error);
    // The error has just been logged, so ReportStartupFailure is not used here: it would log it a
    // second time.
    MarkStartupFailed(error);
    co_return;
  }
  if (*consent != ConsentAnswer::NotAnswered) {
    CallNextScene();
    co_return;
  }
  // The consent popup opens the first screen once the player has answered.
  auto access = GameServices::GetService<IConsentAccess>();
  if (!access) throw std::logic_error("The start-up view needs the privacy provider");
  access->RequestConsent();
}

Engine::Task<ConsentAnswer> GameInitializationView::GetGDPRConsent() {
  auto access = GameServices::GetService<IConsentAccess>();
  if (!access) throw std::logic_error("The start-up view needs the privacy provider");
  const ConsentAnswer answer = co_await access->GetConsent();
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) {
    logger->Log("ServicesInitializer", "GDPR Consent:" + std::string(Engine::EnumToString(answer)));
  }
  co_return answer;
}

void GameInitializationView::CallNextScene() {
  // A player who has not completed the first-time flow goes straight into gameplay instead of the
  // hub.
  const char* next = FTUEHelper::IsFTUECompleted() ? "HubScreen" : "GameplayScreen";
  OpenFirstScreen(next).Forget();
}

// The first screen's content missing or broken is the start's failure too, not an unobserved
// error behind a full bar.
Engine::Task<void> GameInitializationView::OpenFirstScreen(std::string screenName) {
  // The screen name is a by-value parameter because this coroutine is not awaited and may outlive
  // the string its caller passed.
  std::exception_ptr failure;
  try {
    Engine::Task<void> opening = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(screenName, false);
    co_await opening;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    ReportStartupFailure("Opening the first screen " + screenName + " failed: " + Engine::Log::DescribeException(failure));
}

void GameInitializationView::UpdateLoadingView(float progressPct) {
  Engine::Log::Info("[GameInitializationView] Loading progress: " + Engine::FormatValue(progressPct));
  UpdateProgressBar(progressPct);
  UpdateProgressText(progressPct);
}

void GameInitializationView::UpdateProgressBar(float progressPct) {
  if (sliderBar) sliderBar->SetValue(progressPct);
}

void GameInitializationView::UpdateProgressText(float progressPct) {
  if (!loadingProgressText) return;
  // Single precision on purpose: 0.9f × 100 is 90 in float, 89.99… once widened to double.
  const float percent = progressPct * 100.0f;
  // Rounded down, so progress of 0.996 shows 99% and not yet 100%.
  loadingProgressText->SetText(Engine::Format("{0}%", static_cast<int>(std::floor(percent))));
}

void GameInitializationView::ShowErrorState(const std::string& error) {
  // The flag stops InitializeGame once its wait is over, and unsubscribing keeps later progress
  // reports from moving the bar behind the error.
  showingError = true;
  Unsubscribe();
  if (errorPanel) errorPanel->SetActive(true);
  if (errorText) errorText->SetText(error);
}

}  // namespace Vantorel::View::GameInitialization
