#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app_core/display/SpriteRendererBlink.hpp"
#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/Logger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::SpriteRendererBlink;

namespace {

class BlinkSetupState : public Vantorel::GameState {};
class BlinkCombatState : public Vantorel::GameState {};

// A 16-frames-a-second clock, so that every time below is a whole number of frames: a blink of
// 0.5 s fades in over 4 frames and out over 4, then stays invisible for 0.25 s (4 frames).
constexpr double kFrame = 1.0 / 16.0;

class SpriteRendererBlinkTest : public ::testing::Test {
 protected:
  SpriteRendererBlinkTest() {
    BrannicGames::LoggerConfig config;
    states_ = Vantorel::GameStatesService<GameStateNames>::Create(
        {{GameStateNames::RoomSetup, std::make_shared<BlinkSetupState>()},
         {GameStateNames::Combat, std::make_shared<BlinkCombatState>()}},
        std::make_shared<BrannicGames::Logger>(config));
    ServiceLocator::GameServices::RegisterService(states_);
    ServiceLocator::GameServices::SetInitialized();

    Engine::GameObject* object = Engine::GameObject::Create("Spawn marker");
    renderer_ = object->AddComponent<Engine::SpriteRenderer>();
    renderer_->SetColor({1, 0.5f, 0.25f, 0.8f});
    blink_ = object->AddComponent<SpriteRendererBlink>();
    blink_->timeBetweenBlinks = 0.5f;
    blink_->blinkTime = 0.25f;
    blink_->maxBlinkCount = 2;
    host_.StepFrame(kFrame);
  }

  void Enter(GameStateNames state) { states_->SetState(state).Forget(); }

  // The sprite's alpha after each of the next frames.
  std::vector<float> Alphas(int frames) {
    std::vector<float> alphas;
    for (int i = 0; i < frames; ++i) {
      host_.StepFrame(kFrame);
      alphas.push_back(renderer_->color().a);
    }
    return alphas;
  }

  Vantorel::Testing::ScopedGameServices services_;
  Engine::ScopedLogCapture quiet_;
  Vantorel::Testing::EngineHost host_;
  std::shared_ptr<Vantorel::GameStatesService<GameStateNames>> states_;
  Engine::SpriteRenderer* renderer_ = nullptr;
  SpriteRendererBlink* blink_ = nullptr;
};

// One blink at 16 frames a second of a sprite whose own alpha is 0.8: in, out, then hidden.
const std::vector<float> kOneBlink = {0.2f, 0.4f, 0.6f, 0.8f, 0.6f, 0.4f, 0.2f, 0, 0, 0, 0, 0};

std::vector<float> Repeat(const std::vector<float>& part, int times, std::vector<float> tail = {}) {
  std::vector<float> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

void ExpectAlphas(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
}

}  // namespace

TEST_F(SpriteRendererBlinkTest, BlinksMaxBlinkCountTimesPerRoomSetupAndThenStaysInvisible) {
  renderer_->SetEnabled(false);
  Enter(GameStateNames::RoomSetup);
  EXPECT_TRUE(renderer_->enabled());
  EXPECT_FLOAT_EQ(renderer_->color().a, 0.0f) << "each blink starts invisible";
  ExpectAlphas(Alphas(30), Repeat(kOneBlink, 2, {0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(blink_->currentBlinkCount, 2);
  EXPECT_EQ(renderer_->color(), (Engine::Color{1, 0.5f, 0.25f, 0}));

  // The next room's set-up blinks in the sprite's own colour again, not in the faded one.
  Enter(GameStateNames::RoomSetup);
  ExpectAlphas(Alphas(24), Repeat(kOneBlink, 2));
}

TEST_F(SpriteRendererBlinkTest, CombatHidesTheSpriteAndStopsTheBlinking) {
  Enter(GameStateNames::RoomSetup);
  Alphas(2);
  Enter(GameStateNames::Combat);
  EXPECT_FALSE(renderer_->enabled());
  float frozen = renderer_->color().a;
  ExpectAlphas(Alphas(10), std::vector<float>(10, frozen));

  // Blinking without end, on an inactive object: a set-up leaves it alone.
  blink_->maxBlinkCount = 0;
  blink_->gameObject().SetActive(false);
  Enter(GameStateNames::RoomSetup);
  EXPECT_FALSE(renderer_->enabled());
  blink_->gameObject().SetActive(true);
  Enter(GameStateNames::RoomSetup);
  ExpectAlphas(Alphas(36), Repeat(kOneBlink, 3));
}

TEST_F(SpriteRendererBlinkTest, BlinksThatTakeNoTimeStillLetEachFrameEnd) {
  blink_->timeBetweenBlinks = 0;
  blink_->blinkTime = 0;
  blink_->maxBlinkCount = 0;
  Enter(GameStateNames::RoomSetup);  // returns: the endless blinking waits a frame per blink
  Alphas(3);
  EXPECT_EQ(blink_->currentBlinkCount, 3);
  EXPECT_FLOAT_EQ(renderer_->color().a, 0.0f);
}

TEST_F(SpriteRendererBlinkTest, ABlinkWithoutASpriteRendererSaysSoWithoutFailingTheStateChange) {
  Engine::GameObject::Create("Bare")->AddComponent<SpriteRendererBlink>();
  host_.StepFrame(kFrame);
  auto change = states_->SetState(GameStateNames::RoomSetup);
  EXPECT_TRUE(change.IsCompleted());
  EXPECT_FALSE(change.IsFaulted());
  EXPECT_EQ(quiet_->Count(Engine::LogType::Error), 1U);
  EXPECT_TRUE(renderer_->enabled()) << "the other blink still runs";
}
