#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app_core/feedbacks/ActionFeedback.hpp"
#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/game_states/SubscribeOnGameState.hpp"
#include "app_core/logger/Logger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/support/EngineHost.hpp"

using Vantorel::GameStateNames;
using Vantorel::SubscribeOnGameState;

namespace {

class CombatState : public Vantorel::GameState {};
class VictoryState : public Vantorel::GameState {};

// A game-state service under its class, as start-up registers it, and a group hooked on a state.
struct HookedStates {
  HookedStates() {
    BrannicGames::LoggerConfig config;
    service = Vantorel::GameStatesService<GameStateNames>::Create(
        {{GameStateNames::Combat, std::make_shared<CombatState>()},
         {GameStateNames::RoomVictory, std::make_shared<VictoryState>()}},
        std::make_shared<BrannicGames::Logger>(config));
    ServiceLocator::GameServices::RegisterService(service);
  }

  SubscribeOnGameState* Hook(GameStateNames state, SubscribeOnGameState::On on, bool autoUnsubscribe, std::string name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    auto* group = object->AddComponent<FeedbackSystem::FeedbackGroup>();
    group->autoUnsubscribe = autoUnsubscribe;
    actions.push_back(std::make_unique<FeedbackSystem::ActionFeedback>([this, name] { journal.push_back(name); }));
    group->Subscribe(*actions.back());
    auto* hook = object->AddComponent<SubscribeOnGameState>();
    hook->stateName = state;
    hook->on = on;
    hook->feedback = group;
    object->SetActive(true);
    return hook;
  }

  std::shared_ptr<Vantorel::GameStatesService<GameStateNames>> service;
  std::vector<std::unique_ptr<FeedbackSystem::ActionFeedback>> actions;
  std::vector<std::string> journal;
};


// Hooks made before and after the services are ready; groups that run once and every time.
int HooksOnceReady() {
  Vantorel::Testing::EngineHost host;
  Engine::ScopedLogCapture quiet;
  HookedStates setup;
  setup.Hook(GameStateNames::Combat, SubscribeOnGameState::On::Enter, true, "once on enter");
  setup.Hook(GameStateNames::Combat, SubscribeOnGameState::On::Exit, false, "each exit");
  setup.service->SetState(GameStateNames::Combat);
  bool ok = setup.journal.empty();  // not hooked before the services are ready

  ServiceLocator::GameServices::SetInitialized();
  setup.service->SetState(GameStateNames::Combat);  // exit then enter
  setup.service->SetState(GameStateNames::RoomVictory);
  setup.service->SetState(GameStateNames::Combat);
  ok = ok && setup.journal == std::vector<std::string>{"each exit", "once on enter", "each exit"};

  // A hook made after initialisation subscribes at once.
  setup.journal.clear();
  setup.Hook(GameStateNames::RoomVictory, SubscribeOnGameState::On::Enter, true, "late");
  setup.service->SetState(GameStateNames::RoomVictory);
  ok = ok && setup.journal == std::vector<std::string>{"each exit", "late"};
  return ok ? 0 : 1;
}

// A hook whose object is destroyed takes its group out of the state.
int DropsGoneGroups() {
  Vantorel::Testing::EngineHost host;
  Engine::ScopedLogCapture quiet;
  ServiceLocator::GameServices::SetInitialized();
  HookedStates setup;
  SubscribeOnGameState* hook = setup.Hook(GameStateNames::Combat, SubscribeOnGameState::On::Enter, false, "kept");
  setup.service->SetState(GameStateNames::Combat);
  bool ok = setup.journal == std::vector<std::string>{"kept"};

  Engine::Object::Destroy(&hook->gameObject());
  host.StepFrames(2);  // destroyed and freed
  setup.service->SetState(GameStateNames::RoomVictory);
  setup.service->SetState(GameStateNames::Combat);
  ok = ok && setup.journal.size() == 1;
  return ok ? 0 : 1;
}

}  // namespace

// The components wait for the locator's initialisation, which happens once per run: each case
// runs in a process of its own.
TEST(SubscribeOnGameState, HooksItsGroupOnceTheServicesAreReadyAndDefaultGroupsRunOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(HooksOnceReady()), ::testing::ExitedWithCode(0), "");
}

TEST(SubscribeOnGameState, AGroupWhoseSceneIsGoneIsNoLongerRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(DropsGoneGroups()), ::testing::ExitedWithCode(0), "");
}
