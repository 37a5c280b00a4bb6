/*
 * Drives a SceneStackManager through pushes, pops, popups, reloads and a quit, and checks the
 * scenes it loads and unloads, the promises it completes and the texts it logs. Operations are
 * started as tasks and go on while the host steps frames, so a test can look at the state between
 * the start and the end of a transition. The fixture records a scene load as "+name" and an unload
 * as "-name". TakeSceneEvents empties that record, so a comparison covers just what happened since
 * the previous call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "presentation/screen_flow/ScreenFlowWarningException.hpp"
#include "tests/presentation/screen_flow/ScreenFlowFixture.hpp"

using BrannicGames::ScreenFlow::SceneStackManagerConfig;
using BrannicGames::ScreenFlow::ScreenFlowWarningException;
using BrannicGames::ScreenFlow::StackableScreenConfig;
using Engine::LogType;
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace Vantorel::Testing::ScreenFlowTest {
namespace {

class SceneStack : public ScreenFlowFixture {};

TEST_F(SceneStack, ReadsItsConfigurationsAndRefusesASecondOfOneName) {
  EXPECT_EQ(Names(stack->ScreenDescriptions()),
            (Strings{"HubScreen", "GameplayScreen", "StageSelectScreen", "SummonUnitPopup", "StageVictoryPopup",
                     "StackablePopup", "BrokenScreen", "EmptyScreen"}))
      << "in the bundle's order";
  EXPECT_EQ(stack->GetManagerConfig()->loadingScene.SceneName, "LoadingScene");

  // This description is already registered, so handing it back meets the duplicate check, which
  // goes by the screen's name.
  auto again = stack->GetScreenDescription("HubScreen");
  EXPECT_THROW(stack->RegisterScreen(again), ScreenFlowWarningException);
  EXPECT_THROW(stack->UnregisterScreen("Nope"), ScreenFlowWarningException);
  EXPECT_THROW(stack->GetScreenDescription("Nope"), ScreenFlowWarningException);
  // A refusal both throws and logs an error. The three texts must therefore stand in the order of
  // the three calls above, with no other error among them.
  EXPECT_THAT(log.Sink().Messages(LogType::Error),
              ElementsAre("Trying to RegisterScreen with name HubScreen (StackableScreenConfig) more than once",
                          "Trying to deregister not registered screen Nope", "Screen config for key: [Nope] not found"));
  // Taking away one known name leaves seven of the eight descriptions, which also shows that the
  // refused calls before it changed nothing.
  stack->UnregisterScreen("EmptyScreen");
  EXPECT_EQ(stack->ScreenDescriptions().size(), 7u);
}

TEST_F(SceneStack, APushShowsTheLoadingSceneLoadsTheScreenInOrderThenCompletesTheClosePromises) {
  int unloadingAnnounced = 0;
  stack->OnUnloadingLoadingScene().Add([&] { ++unloadingAnnounced; });
  // No push has happened yet, so there is no previous name at all. After the first push the value
  // exists but is empty, because nothing was open beneath HubScreen.
  EXPECT_FALSE(stack->GetPreviousScreenName().has_value());
  Push("HubScreen");
  EXPECT_EQ(TakeSceneEvents(), (Strings{"+LoadingScene", "+HubScene", "+HubOverlay", "-LoadingScene"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().name(), "HubScene") << "the first scene is the main one";
  EXPECT_EQ(stack->GetCurrentScreenName(), "HubScreen");
  EXPECT_EQ(stack->GetPreviousScreenName(), "");
  EXPECT_EQ(unloadingAnnounced, 1);

  // Taken while HubScreen is still open, so its completion can be followed through the transition
  // that closes the screen.
  auto hubClosed = stack->GetScreenClosePromise("HubScreen");
  auto push = stack->PushScreen("GameplayScreen");
  EXPECT_TRUE(stack->IsInTransition());
  // Stops in the middle of the transition: the hub's scenes are gone and GameplayScene is in, but
  // LoadingScene still stands beside it. A negative result means the moment was not reached within
  // 600 frames, and the checks below would then look at the wrong state.
  ASSERT_GE(host.StepUntil([&] { return LoadedScenes() == Strings{"LoadingScene", "GameplayScene"}; }, 600), 0);
  EXPECT_FALSE(hubClosed.IsCompleted()) << "closed screens are reported once the transition ends";
  EXPECT_TRUE(stack->IsInTransition());
  Finish(push);
  ASSERT_TRUE(push.IsCompletedSuccessfully()) << FailureOf(push);
  EXPECT_FALSE(stack->IsInTransition());
  ASSERT_TRUE(hubClosed.IsCompletedSuccessfully());
  EXPECT_TRUE(hubClosed.GetResult());
  // LoadingScene comes in before the hub's scenes go and leaves after GameplayScene is in, so at
  // least one scene stays loaded at every step.
  EXPECT_EQ(TakeSceneEvents(), (Strings{"+LoadingScene", "-HubScene", "-HubOverlay", "+GameplayScene", "-LoadingScene"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().name(), "GameplayScene");
  // GameplayScreen is a root, so it replaces the hub in the list of open screens. A screen that is
  // no root, such as StageSelectScreen, lies over the hub instead.
  EXPECT_EQ(Names(stack->GetOpenScreen()), (Strings{"GameplayScreen"}));
  EXPECT_EQ(stack->GetPreviousScreenName(), "HubScreen");
  EXPECT_EQ(stack->LoadedSceneNames(), (Strings{"GameplayScene"}));
  // Each closed scene's bundle is released before the scene goes and again once it has gone.
  EXPECT_THAT(log.Sink().Messages(LogType::Warning), ::testing::Each("hub-screen is already unloaded!"));
  EXPECT_FALSE(bundles.IsBundleLoaded("hub-screen"));
  EXPECT_TRUE(bundles.IsBundleLoaded("shared-art")) << "gameplay-screen needs it too";
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty());
}

TEST_F(SceneStack, PoppingTheLastScreenIsRefusedBeforeAnythingChanges) {
  Push("HubScreen");
  TakeSceneEvents();
  // HubScreen is the only open screen, so there is nothing to return to. No frame is stepped
  // before the checks: the refusal must be in the task on return, with the scenes untouched and no
  // transition left running.
  auto pop = stack->PopScreen();
  EXPECT_EQ(FailureOf(pop), "PopScreen needs a screen below the top one");
  EXPECT_TRUE(TakeSceneEvents().empty());
  EXPECT_FALSE(stack->IsInTransition());
  EXPECT_EQ(Names(stack->GetOpenScreen()), (Strings{"HubScreen"}));
}

TEST_F(SceneStack, PushingTheScreenOnTopChangesNothingButEndsTheTransition) {
  Push("HubScreen");
  TakeSceneEvents();
  // Completion is checked without stepping a frame. The short way out, with no scene to load, must
  // end the transition as well, or later operations would be refused.
  auto push = stack->PushScreen("HubScreen");
  EXPECT_TRUE(push.IsCompletedSuccessfully()) << "nothing to load";
  EXPECT_TRUE(TakeSceneEvents().empty());
  EXPECT_FALSE(stack->IsInTransition());
}

TEST_F(SceneStack, PushesAndPopsDuringATransitionFailAtOnceWithTheirTexts) {
  Push("HubScreen");
  log.Sink().Clear();
  // Left unfinished for now, so the calls in the table below meet a transition in progress.
  auto running = stack->PushScreen("GameplayScreen");
  struct Case {
    Engine::Task<void> task;
    std::string text;
  };
  // The calls run while the table is built, in the order of the list, and so before the loop reads
  // them. ReloadScreen answers with PopScreen's text and PopPopup calls itself PopTopPopup; the
  // expected texts follow that wording.
  std::vector<Case> cases{{stack->PushScreen("HubScreen"), "Trying to call PushScreen while in Transition"},
                          {stack->PopScreen(), "Trying to call PopScreen while in Transition"},
                          {stack->ReloadScreen(), "Trying to call PopScreen while in Transition"},
                          {stack->PushPopup("SummonUnitPopup"), "Trying to call PushPopup while in Transition"},
                          {stack->PopPopup(), "Trying to call PopTopPopup while in Transition"}};
  Strings texts;
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf(c.task), c.text);
    texts.push_back(c.text);
  }
  // One error for each refusal and in call order, so a refusal has to reach the log as well as its
  // task. The log was cleared after the first push, which keeps earlier messages out.
  EXPECT_EQ(log.Sink().Messages(LogType::Error), texts);
  Finish(running);
  EXPECT_TRUE(running.IsCompletedSuccessfully()) << "the running push goes on";

  // A caller's own lock refuses popups the same way, until that caller releases it.
  int holder = 0;
  // The address of holder identifies the owner of the lock, and UnlockStack is given the same
  // address to release it.
  stack->LockStack(&holder);
  EXPECT_EQ(FailureOf(stack->PushPopup("SummonUnitPopup")), "Trying to call PushPopup while in Transition");
  stack->UnlockStack(&holder);
  auto popup = stack->PushPopup("SummonUnitPopup");
  Finish(popup);
  EXPECT_TRUE(popup.IsCompletedSuccessfully()) << FailureOf(popup);
}

TEST_F(SceneStack, PopupsStackOverTheScreenAndPopFromTheTop) {
  Push("HubScreen");
  TakeSceneEvents();
  // The third push names a popup that is already open beneath the top one. It succeeds but adds no
  // entry, loads no scene and does not move the popup up, so the count stays 2 and
  // StageVictoryPopup stays on top.
  for (const char* name : {"SummonUnitPopup", "StageVictoryPopup", "SummonUnitPopup"}) {
    auto push = stack->PushPopup(name);
    Finish(push);
    ASSERT_TRUE(push.IsCompletedSuccessfully()) << FailureOf(push);
  }
  EXPECT_EQ(stack->GetPopupCount(), 2) << "an open popup that may not stack over itself stays once";
  EXPECT_EQ(stack->GetPopupNameAtIndex(0), "SummonUnitPopup");
  EXPECT_EQ(stack->GetTopPopupName(), "StageVictoryPopup");
  // The open screen comes first, then the popups from the bottom to the top.
  EXPECT_EQ(Names(stack->GetCurrentOpenScreens()), (Strings{"HubScreen", "SummonUnitPopup", "StageVictoryPopup"}));
  EXPECT_EQ(TakeSceneEvents(), (Strings{"+SummonScene", "+VictoryScene"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().name(), "HubScene") << "popups do not take the active scene";
  // Read without stepping a frame: a screen that is no popup is refused before any loading starts.
  EXPECT_EQ(FailureOf(stack->PushPopup("HubScreen")), "Trying to use PushPopup with non-popup screen");

  auto summonClosed = stack->GetScreenClosePromise("SummonUnitPopup");
  // Index 0 is the bottom popup. Removing it takes SummonUnitPopup out from under
  // StageVictoryPopup, which is then the one that PopPopup closes.
  auto removed = stack->RemovePopupAtIndex(0);
  Finish(removed);
  EXPECT_TRUE(summonClosed.IsCompletedSuccessfully());
  auto popped = stack->PopPopup();
  Finish(popped);
  EXPECT_EQ(TakeSceneEvents(), (Strings{"-SummonScene", "-VictoryScene"}));
  EXPECT_EQ(stack->GetPopupCount(), 0);
  EXPECT_FALSE(stack->GetTopPopupName().has_value());
  // With no popup left, asking for the result of the pop throws. ScreenFlowController::PopTopPopup
  // meets the same state with a warning and a successful task.
  EXPECT_THROW(stack->PopPopup().GetResult(), std::out_of_range);
}

// A transition that fails midway releases the lock, takes the loading scene away and leaves
// the flow usable: the next push works.
TEST_F(SceneStack, AFailedPushLeavesTheFlowUsable) {
  Push("HubScreen");
  struct Case {
    std::string screen;
    std::string failure;
  };
  // The three pushes fail for different reasons: a scene that cannot be found, a screen without
  // scenes, and a name without a configuration. A pass ends with GameplayScreen open, so the first
  // failure happens over the hub and the later two over GameplayScreen.
  for (const Case& c : std::vector<Case>{{"BrokenScreen", "Unable to load scene 'MissingScene': not found"},
                                         {"EmptyScreen", "Screen: EmptyScreen, dont have any scene configured"},
                                         {"Nope", "Screen config for key: [Nope] not found"}}) {
    auto push = stack->PushScreen(c.screen);
    Finish(push);
    // Only a part of the text is compared, so the cause may be wrapped in further words.
    EXPECT_THAT(FailureOf(push), HasSubstr(c.failure)) << c.screen;
    EXPECT_FALSE(stack->IsInTransition()) << c.screen;
    // If the failure comes after LoadingScene was loaded, that scene must still be taken away, or
    // it would stay loaded beside the next screen.
    EXPECT_THAT(LoadedScenes(), ::testing::Not(::testing::Contains("LoadingScene"))) << c.screen;
    Push("GameplayScreen");
    EXPECT_EQ(LoadedScenes(), (Strings{"GameplayScene"})) << c.screen;
  }
}

TEST_F(SceneStack, PoppingAScreenClosesItsPopupsForGood) {
  Push("HubScreen");
  Push("StageSelectScreen");
  // StageSelectScreen is no root, so HubScreen stays in the list beneath it and gives the later
  // pop something to return to.
  EXPECT_EQ(Names(stack->GetOpenScreen()), (Strings{"HubScreen", "StageSelectScreen"}));
  auto popup = stack->PushPopup("SummonUnitPopup");
  Finish(popup);
  auto popupClosed = stack->GetScreenClosePromise("SummonUnitPopup");

  auto pop = stack->PopScreen();
  Finish(pop);
  ASSERT_TRUE(pop.IsCompletedSuccessfully()) << FailureOf(pop);
  EXPECT_TRUE(popupClosed.IsCompletedSuccessfully());
  EXPECT_EQ(stack->GetPopupCount(), 0) << "its scenes are gone, so is its entry";
  EXPECT_EQ(LoadedScenes(), (Strings{"HubScene", "HubOverlay"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().name(), "HubScene");

  // An entry left behind would make this push count as already open, and it would load nothing.
  // SummonScene in the list shows that the popup was really loaded again.
  auto again = stack->PushPopup("SummonUnitPopup");
  Finish(again);
  EXPECT_EQ(LoadedScenes(), (Strings{"HubScene", "HubOverlay", "SummonScene"})) << "it opens again";

  // HubScreen is the only screen left here. PopScreen would be refused in this state, but a reload
  // works on a single screen: its two scenes come back, and the popup over it is closed without
  // returning.
  auto reload = stack->ReloadScreen();
  Finish(reload);
  ASSERT_TRUE(reload.IsCompletedSuccessfully()) << FailureOf(reload);
  EXPECT_EQ(stack->GetPopupCount(), 0);
  EXPECT_EQ(LoadedScenes(), (Strings{"HubScene", "HubOverlay"}));
}

TEST_F(SceneStack, APopupStackedOverItselfThatCannotLoadIsTakenOffAgain) {
  Push("HubScreen");
  auto first = stack->PushPopup("StackablePopup");
  Finish(first);
  // This popup may lie over itself, so the push is not skipped as already open. Both entries use
  // StackableScene, though, and the second load fails on that key. Its entry must then be removed,
  // so that one popup is left and a single pop clears the scene.
  auto second = stack->PushPopup("StackablePopup");
  Finish(second);
  EXPECT_EQ(FailureOf(second), "An item with the same key has already been added. Key: StackableScene");
  EXPECT_EQ(stack->GetPopupCount(), 1);
  auto popped = stack->PopPopup();
  Finish(popped);
  EXPECT_TRUE(popped.IsCompletedSuccessfully());
  EXPECT_THAT(LoadedScenes(), ::testing::Not(::testing::Contains("StackableScene")));
}

TEST_F(SceneStack, TheFirstScreenNameAdoptsTheActiveScene) {
  EXPECT_EQ(stack->GetCurrentScreenName(), "") << "no scene is active";
  EXPECT_TRUE(stack->GetOpenScreen().empty());

  // Loads one of the hub's two scenes directly through the bundles, so the stack has no push to
  // remember it by.
  auto request = bundles.LoadScene("hub-screen", "HubScene", Engine::LoadSceneMode::Single);
  auto loaded = request->Completion();
  Finish(loaded);
  // This is more than a plain read: the active scene HubScene is matched to HubScreen, which
  // becomes the current screen. The push below then closes it as if it had been pushed.
  EXPECT_EQ(stack->GetCurrentScreenName(), "HubScreen");
  TakeSceneEvents();
  Push("GameplayScreen");
  // HubOverlay was not loaded in this test, so closing the adopted screen must not report its
  // unloading.
  EXPECT_EQ(TakeSceneEvents(), (Strings{"+LoadingScene", "-HubScene", "+GameplayScene", "-LoadingScene"}));
}

TEST_F(SceneStack, AStillLoadingSceneReplacesEverythingButTheKeptObjectsAndNeverWaits) {
  // The loaded asset itself is changed, and before the first push, so that the stack works with a
  // loading scene that is not animated.
  auto config = bundles.LoadAsset<SceneStackManagerConfig>(BrannicGames::ScreenFlow::SceneStackManager::ConfigsAssetBundle,
                                                           "SceneStackManagerConfig");
  config->IsLoadingSceneAnimated = false;
  int unloadingAnnounced = 0;
  stack->OnUnloadingLoadingScene().Add([&] { ++unloadingAnnounced; });
  auto controller = std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(
      stack, std::make_shared<Vantorel::BackKeyService>());
  // Puts an object into the persistent scene, which has to survive when the loading scene replaces
  // the others. The checks at the end look for exactly this one.
  BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger::CreateBackKeyTriggerObject(host.Scenes(), controller);
  // Gives the first push a scene to replace that the stack did not load itself.
  auto boot = host.Scenes().LoadSceneAsync("Boot", Engine::LoadSceneMode::Single);
  Finish(boot);
  TakeSceneEvents();

  Push("HubScreen");
  Push("GameplayScreen");
  // Here the old scenes go before LoadingScene comes in, because it takes the place of everything
  // loaded. With the animated loading scene the order is the other way round: LoadingScene first,
  // then the unloads.
  EXPECT_EQ(TakeSceneEvents(), (Strings{"-Boot", "+LoadingScene", "+HubScene", "+HubOverlay", "-LoadingScene",
                                        "-HubScene", "-HubOverlay", "+LoadingScene", "+GameplayScene", "-LoadingScene"}));
  // Two loading scenes were unloaded, yet neither was announced: the event belongs to the animated
  // kind, which waits before it goes.
  EXPECT_EQ(unloadingAnnounced, 0);
  EXPECT_TRUE(log.Sink().Messages(LogType::Exception).empty()) << "the old scenes' failed unloads are expected";
  auto kept = host.Scenes().GetPersistentScene().GetRootGameObjects();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->name(), "Back Key Object");
}

// The game quitting while a popup's scene is on its way, then torn down. A load posted for a
// frame that never comes ends with the quit, while the flow that waits for it is still whole;
// one still waiting for its bundle goes with the teardown. Either way nothing is left holding
// itself: the test program runs under the leak checker, which fails it for anything left behind.
TEST(SceneStackQuit, QuittingWhileAPopupLoadsEndsTheLoadAndLeavesNothingBehind) {
  // The state the popup's task must have right after the quit: pending, canceled or completed.
  enum class AtQuit { StillWaiting, Canceled, Open };
  const struct {
    const char* moment;
    // Frames stepped between the push and the quit. The values 0, 1 and 2 fit a load that spends
    // one frame on the bundle and one on the scene; a change in that timing moves the cases to
    // other moments.
    int framesAfterPush;
    AtQuit popup;
  } cases[] = {{"its bundle still loading", 0, AtQuit::StillWaiting},
               {"its scene's load posted for the next frame", 1, AtQuit::Canceled},
               {"its scene in", 2, AtQuit::Open}};
  for (const auto& quit : cases) {
    SCOPED_TRACE(quit.moment);
    // Built anew for each case, because a host that has quit cannot serve the next one. Locals are
    // destroyed in reverse order, so the tasks and the stack go before the bundles and the host
    // they were built from.
    ScopedGameServices services;
    EngineHost host{TestDataDir("presentation/screen_flow")};
    Engine::ScopedLogCapture log;
    BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
    auto stack = std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
    auto hub = stack->PushScreen("HubScreen");
    // The hub is fully open before the popup is pushed, so the popup's load is the only one the
    // quit can meet.
    ASSERT_GE(host.StepUntil([&] { return hub.IsCompleted(); }, 600), 0);
    ASSERT_TRUE(hub.IsCompletedSuccessfully()) << FailureOf(hub);

    auto popup = stack->PushPopup("SummonUnitPopup");
    host.StepFrames(quit.framesAfterPush);
    // As the game ends: the quit while everything is alive, then the teardown.
    host.Loop().NotifyQuitting();
    switch (quit.popup) {
      case AtQuit::StillWaiting:
        EXPECT_FALSE(popup.IsCompleted());
        break;
      case AtQuit::Canceled:
        EXPECT_TRUE(popup.IsCanceled()) << FailureOf(popup);
        EXPECT_EQ(stack->GetPopupCount(), 0) << "a popup that never came is not left on the stack";
        // Only the hub's scenes remain. HubOverlay is listed first although HubScene loads first,
        // so this list does not follow the order of loading.
        EXPECT_EQ(stack->LoadedSceneNames(), (Strings{"HubOverlay", "HubScene"}));
        break;
      case AtQuit::Open:
        EXPECT_TRUE(popup.IsCompletedSuccessfully()) << FailureOf(popup);
        break;
    }
    EXPECT_TRUE(log.Sink().Messages(LogType::Exception).empty()) << "ending a load with the quit is no failure";
    EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty());
  }
}

}  // namespace
}  // namespace Vantorel::Testing::ScreenFlowTest
