#pragma once

// The meta screens as a returning player meets them: the boot scene and the real start-up over a
// fresh data folder, the first-time flow already behind the player, consent answered by a tap,
// and from then on only taps at screen pixels through the engine's input on the shipped hub,
// its panels and popups. Nothing is added to the content; only the page opener is a recording
// stand-in, so the legal links can be seen without a browser.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/input/ScreenTaps.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

namespace Vantorel::Testing::Journey {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

class MetaJourney : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  MetaJourney() {
    AutoPlay::SetEnabled(false);
    Engine::Screen::SetResolution(kWidth, kHeight);
    previousDataPath_ = Engine::StoragePaths::PersistentDataPath();
    Engine::StoragePaths::SetPersistentDataPath(data_.Path());
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
    Engine::UrlOpener::OverrideSystemForTests(&opener_);
  }
  ~MetaJourney() override {
    if (launch_) {
      host().StepUntil([&] { return !Flow() || !Flow()->IsInTransition(); }, 600);
      host().StepFrames(30);
    }
    launch_.reset();
    ResetAppStatics();
    Engine::UrlOpener::OverrideSystemForTests(nullptr);
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("");
    Engine::StoragePaths::SetPersistentDataPath(previousDataPath_);
    Engine::Screen::Reset();
  }

  // Boots the game and answers the consent popup, with the first-time flow marked done as soon as
  // the services are up, so the answer leads to the hub; true once the hub shows without popups.
  bool StartInHub() {
    StartBoot();
    if (!StepUntil([] { return GameServices::IsInitialized(); }, 2400)) return false;
    FTUEHelper::SetFTUECompleted();
    if (!StepUntil([] { return TopPopupIs("PrivacyPolicyGDPR"); }, 1200)) return false;
    if (!taps().TapWhenReady("PrivacyPolicyGDPR/Panel/AgreeButton")) return false;
    return StepUntil([] { return OnScreenWithoutPopups("HubScreen"); }, 2400) && StepUntil([&] { return HubPanel() == "HubScreen"; }, 600);
  }

  // A new process of the game on the test's data folder, at its boot scene.
  void StartBoot() {
    ResetAppStatics();
    launch_.emplace();
    host().Scenes().LoadSceneAsync("Scenes/Boot").Forget();
    host().StepFrame();
  }

  EngineHost& host() { return launch_->host; }
  ScreenTaps& taps() { return launch_->taps; }
  static std::shared_ptr<IScreenFlowController> Flow() { return GameServices::GetService<IScreenFlowController>(); }
  static bool Settled() { return Flow() && !Flow()->IsInTransition(); }
  static bool TopPopupIs(const char* popup) { return Settled() && Flow()->GetTopPopupName() == popup; }
  static bool OnScreenWithoutPopups(const char* screen) {
    return Settled() && Flow()->GetCurrentScreenName() == screen && Flow()->GetPopupCount() == 0;
  }
  static std::optional<std::string> HubPanel() {
    auto hub = GameServices::GetService<IHubCurrentPanel>();
    return hub ? hub->GetCurrentScreen() : std::nullopt;
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) { return host().StepUntil(done, maxFrames) >= 0; }
  // Lets taps, cool-downs and screen transitions run out.
  void Settle() {
    int quiet = 0;
    host().StepUntil([&] { return (quiet = Settled() ? quiet + 1 : 0) > 10; }, 1200);
  }

  // A press and release at the middle of the object, ready or not: what a player's finger does to
  // a control that only looks pressable.
  void TapAnyway(std::string_view path) {
    Engine::GameObject* object = taps().Find(path);
    ASSERT_NE(object, nullptr) << path;
    taps().Tap(*object);
    Settle();
  }
  bool Tap(std::string_view path) {
    const bool tapped = taps().TapWhenReady(path);
    Settle();
    return tapped;
  }

  // A control looks unavailable when it cannot be pressed and its canvas group fades it, as the
  // card screens' buttons do.
  ::testing::AssertionResult LooksUnavailable(std::string_view path) {
    Engine::GameObject* object = taps().Find(path);
    if (!object) return ::testing::AssertionFailure() << path << " is not on screen";
    auto* button = object->GetComponent<Engine::Button>();
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    if (button && button->IsInteractable()) return ::testing::AssertionFailure() << path << " can be pressed";
    if (!group || group->alpha() >= 0.99f) return ::testing::AssertionFailure() << path << " is not faded";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult LooksAvailable(std::string_view path) {
    Engine::GameObject* object = taps().Find(path);
    if (!object) return ::testing::AssertionFailure() << path << " is not on screen";
    auto* button = object->GetComponent<Engine::Button>();
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    if (button && !button->IsInteractable()) return ::testing::AssertionFailure() << path << " cannot be pressed";
    if (group && group->alpha() < 0.99f) return ::testing::AssertionFailure() << path << " is faded";
    return ::testing::AssertionSuccess();
  }

  const std::vector<Engine::RecordingProcessLauncher::Launched>& PagesOpened() const { return launcher_.Launches(); }

  Engine::ScopedLogCapture log;

 private:
  struct Launch {
    Launch() : taps(host) {}
    ScopedGameServices services;  // first: it outlives the engine's objects
    EngineHost host;
    ScreenTaps taps;
  };

  TempFolder data_;
  std::filesystem::path previousDataPath_;
  Engine::InMemoryEnvironment environment_{{"DISPLAY", ":0"}};
  Engine::RecordingProcessLauncher launcher_;
  Engine::UrlOpener opener_{environment_, launcher_};
  std::optional<Launch> launch_;
};

}  // namespace Vantorel::Testing::Journey
