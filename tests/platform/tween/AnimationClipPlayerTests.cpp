#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/AnimationClip.hpp"
#include "platform/tween/AnimationClipPlayer.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::AnimationClip;
using Engine::AnimationClipPlayer;
using Engine::GameObject;
using Engine::Task;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;
using namespace Vantorel::Testing::ContentTest;

namespace {

// A pop-in: the scale overshoots to 1 over the whole half second, the panel slides up over the
// first quarter and fades in over the first fifth.
constexpr const char* kPopIn = R"({"$type": "AnimationClip", "address": "UI/PopIn", "duration": 0.5, "tracks": [
    {"property": "LocalScale", "duration": 0.5, "ease": "OutBack", "from": [0, 0, 0], "to": [1, 1, 1]},
    {"property": "LocalPosition", "duration": 0.25, "ease": "OutCubic", "from": [0, -100, 0], "to": [0, 0, 0]},
    {"property": "Float", "name": "alpha", "duration": 0.2, "from": 0, "to": 1}]})";

// A panel playing the pop-in when enabled, its end wired to a counter.
constexpr const char* kPopupScene = R"({"$type": "Scene", "name": "Popup", "address": "Scenes/Popup", "objects": [
    {"name": "Panel", "id": 1, "components": [
      {"$type": "AnimationClipPlayer", "clip": {"$ref": "UI/PopIn"}, "playOnEnable": true,
       "onFinished": [{"target": 20, "operation": "Add", "argument": 1}]}]},
    {"name": "Counter", "id": 2, "components": [{"$type": "Counter", "id": 20}]}]})";

// The popup scene loaded in a content folder of its own, after its first frame.
struct PopupScene {
  ContentFolder folder;
  GameObject* panel = nullptr;
  AnimationClipPlayer* player = nullptr;
  Counter* counter = nullptr;
  EngineHost host{WriteFiles(folder), EngineHost::Types::EngineOnly};

  PopupScene() {
    Task<Engine::Scene> load = host.Scenes().LoadSceneAsync("Popup");
    host.StepFrame();
    if (!load.IsCompletedSuccessfully()) return;
    auto roots = load.GetResult().GetRootGameObjects();
    panel = roots[0];
    player = roots[0]->GetComponent<AnimationClipPlayer>();
    counter = roots[1]->GetComponent<Counter>();
  }

  static const std::filesystem::path& WriteFiles(const ContentFolder& folder) {
    folder.Write("UI/PopIn.json", kPopIn);
    folder.Write("Scenes/Popup.json", kPopupScene);
    return folder.Path();
  }
};

}  // namespace

TEST(AnimationClipPlayer, PlaysOnEnableAndRaisesItsWiredEventOnceAtTheEnd) {
  PopupScene popup;
  ASSERT_TRUE(popup.player && popup.counter);
  EngineHost& host = popup.host;
  std::vector<float> alphas;
  popup.player->SetFloatHandler([&](const std::string& name, float value) {
    if (name == "alpha") alphas.push_back(value);
  });

  EXPECT_TRUE(popup.player->isPlaying());
  EXPECT_EQ(popup.panel->transform().localScale(), Vector3::zero());
  host.StepFrames(15);
  EXPECT_EQ(popup.panel->transform().localPosition(), Vector3::zero());
  ASSERT_FALSE(alphas.empty());
  EXPECT_EQ(alphas.back(), 1.0f);
  EXPECT_GT(popup.panel->transform().localScale().x, 1.0f);  // overshooting
  host.StepFrames(14);
  EXPECT_EQ(popup.counter->total, 0);
  host.StepFrame();  // 0.5 s
  EXPECT_EQ(popup.counter->total, 1);
  EXPECT_EQ(popup.panel->transform().localScale(), Vector3::one());
  EXPECT_FALSE(popup.player->isPlaying());
  host.StepFrames(60);
  EXPECT_EQ(popup.counter->total, 1);

  // Played again (as a wired "Play" would), from the start, ending once more.
  popup.player->Play();
  EXPECT_EQ(popup.panel->transform().localScale(), Vector3::zero());
  host.StepFrames(30);
  EXPECT_EQ(popup.counter->total, 2);
}

TEST(AnimationClipPlayer, DisablingStopsItWhereItStandsWithoutTheEvent) {
  PopupScene popup;
  ASSERT_TRUE(popup.player && popup.counter);
  EngineHost& host = popup.host;

  host.StepFrames(10);
  popup.panel->SetActive(false);
  const Vector3 stoodAt = popup.panel->transform().localScale();
  host.StepFrames(60);
  EXPECT_EQ(popup.panel->transform().localScale(), stoodAt);
  EXPECT_EQ(popup.counter->total, 0);
  EXPECT_FALSE(popup.player->isPlaying());

  // Enabled again, it plays on enable from the start and finishes.
  popup.panel->SetActive(true);
  host.StepFrames(30);
  EXPECT_EQ(popup.counter->total, 1);
}

TEST(AnimationClipPlayer, AFinishWiredBackToPlayLoopsTheClip) {
  ContentFolder folder;
  folder.Write("UI/PopIn.json", kPopIn);
  folder.Write("Scenes/Loop.json", R"({"$type": "Scene", "name": "Loop", "address": "Scenes/Loop", "objects": [
      {"name": "Panel", "id": 1, "components": [
        {"$type": "AnimationClipPlayer", "id": 10, "clip": {"$ref": "UI/PopIn"},
         "onFinished": [{"target": 20, "operation": "Add", "argument": 1}, {"target": 10, "operation": "Play"}]}]},
      {"name": "Counter", "id": 2, "components": [{"$type": "Counter", "id": 20}]}]})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  Task<Engine::Scene> load = host.Scenes().LoadSceneAsync("Loop");
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  auto roots = load.GetResult().GetRootGameObjects();
  auto* counter = roots[1]->GetComponent<Counter>();

  host.StepFrames(30);
  EXPECT_EQ(counter->total, 1);
  EXPECT_TRUE(roots[0]->GetComponent<AnimationClipPlayer>()->isPlaying());
  host.StepFrames(60);
  EXPECT_EQ(counter->total, 3);
}

TEST(AnimationClip, ABadClipFailsToLoadNamingTheProblem) {
  struct Case {
    const char* name;
    const char* tracks;
    const char* duration;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"negative duration", R"([{"property": "LocalScale", "duration": -1}])", "", "must be finite and not negative"},
      {"unnamed float", R"([{"property": "Float", "duration": 1}])", "", "a Float track needs a name"},
      {"clip too short", R"([{"property": "LocalScale", "start": 0.5, "duration": 1}])", R"(, "duration": 1)",
       "reach the end of every track"},
      {"endless track", R"([{"property": "LocalScale", "start": 1e308, "duration": 1e308}])", "",
       "beyond any time"},
      {"unknown property", R"([{"property": "Rotation", "duration": 1}])", "", "Rotation"},
      {"unknown ease", R"([{"property": "LocalScale", "duration": 1, "ease": "Bounce"}])", "", "Bounce"},
  };
  for (const Case& c : cases) {
    ContentFolder folder;
    folder.Write("UI/Bad.json", std::string(R"({"$type": "AnimationClip", "address": "UI/Bad", "tracks": )") +
                                    c.tracks + c.duration + "}");
    EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
    auto load = host.Content().LoadAssetAsync<AnimationClip>("UI/Bad");
    host.StepFrame();
    ASSERT_TRUE(load.IsCompleted()) << c.name;
    std::string failure = "no failure";
    try {
      load.GetResult();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    EXPECT_NE(failure.find(c.message), std::string::npos) << c.name << ": " << failure;
  }
}

TEST(AnimationClip, DurationDefaultsToTheLatestTrackEnd) {
  AnimationClip clip;
  Engine::AnimationClipTrack early;
  early.duration = 0.2;
  Engine::AnimationClipTrack late;
  late.start = 0.1;
  late.duration = 0.3;
  clip.SetTracks({early, late});
  EXPECT_DOUBLE_EQ(clip.duration(), 0.4);
  clip.SetTracks({early}, 1.0);
  EXPECT_DOUBLE_EQ(clip.duration(), 1.0);
}
