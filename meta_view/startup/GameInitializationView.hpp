#pragma once

#include <memory>
#include <optional>
#include <string>

#include "meta_view/startup/IConsentAccess.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::View::GameInitialization {

// The first scene's view of start-up: it shows the progress the start-up sequence reports,
// then reads the stored consent answer and sends the player on: to the hub, to the first battle
// of the first-time flow, or to the consent popup first. When a start-up step fails it shows
// its error state instead of a frozen bar, with the error and a button that quits the game.
// Every field may be left empty; what is missing is skipped.
//   {"$type": "GameInitializationView", "sliderBar": {"$id": 2}, "loadingProgressText": {"$id": 3},
//    "errorPanel": {"$id": 4}, "errorText": {"$id": 5}, "quitButton": {"$id": 6}}
class GameInitializationView : public Engine::Behaviour {
 public:
  // The start-up sequence calls this once with the error of the step that failed: the error is
  // logged and every start-up view shows its error state, also one created afterwards.
  static void ReportStartupFailure(const std::string& error);
  // The failure reported so far, if any; tests and a restarted sequence clear it.
  static const std::optional<std::string>& StartupFailure() { return startupFailure; }
  static void ClearStartupFailure() { startupFailure.reset(); }

  void UpdateLoadingView(float progressPct);
  bool IsShowingError() const { return showingError; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> InitializeGame(Engine::OwnerRef<GameInitializationView> self);
  static Engine::Task<ConsentAnswer> GetGDPRConsent();
  static void CallNextScene();
  // The failure state without a log line of its own (the caller has written one).
  static void MarkStartupFailed(const std::string& error);
  static Engine::Task<void> OpenFirstScreen(std::string screenName);
  void UpdateProgressBar(float progressPct);
  void UpdateProgressText(float progressPct);
  void ShowErrorState(const std::string& error);
  void Unsubscribe();
  // The first scene stays loaded under the screens the screen flow opens; its view goes out of
  // sight once the first screen is pushed (the world of a screen draws under every canvas).
  void HideWhenAScreenOpens();
  void StopWatchingScreens();

  static inline std::optional<std::string> startupFailure;
  static inline Engine::Event<const std::string&> onStartupFailed;

  Engine::Ref<Engine::Slider> sliderBar;
  Engine::Ref<Engine::Text> loadingProgressText;
  Engine::Ref<Engine::GameObject> errorPanel;
  Engine::Ref<Engine::Text> errorText;
  Engine::Ref<Engine::Button> quitButton;
  bool showingError = false;
  std::weak_ptr<BrannicGames::ScreenFlow::IScreenFlowController> watchedFlow;
  std::optional<Engine::Subscription> screenPushed;
  bool hideRequested = false;
};

}  // namespace Vantorel::View::GameInitialization
