/*
 * Checks that audio views play through the registered audio service when they are created,
 * delayed, clicked or toggled. The tests add a view to an inactive object, set its fields and then
 * activate the object, so the view wakes with its final settings. The fixture registers the
 * service but leaves SetInitialized to the tests, as one of them needs the time before it.
 * Playback is judged by the clip names of the players in a sound group.
 */
#include <gtest/gtest.h>

#include "persistence/database/PersistentData.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Time.hpp"
#include "presentation/audio/PlayAudioSelectableViews.hpp"
#include "presentation/audio/PlayAudioView.hpp"
#include "presentation/audio/SoundPlayer.hpp"
#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::Audio {
namespace {

using Vantorel::View::Audio::Players::PlayAudioMode;
using Vantorel::View::Audio::Players::PlayAudioView;

struct PlayAudioViews : ::testing::Test {
  AudioTestBed bed;
  // Depends on the declaration order: the bed has to exist before it can start the service.
  std::shared_ptr<BrannicGames::AudioService> service = bed.Start(bed.GameLibrary());

  PlayAudioViews() { ServiceLocator::GameServices::RegisterService<BrannicGames::IAudioService>(service); }

  std::vector<std::string> Playing(const std::string& group) {
    std::vector<std::string> names;
    for (auto* player : service->SoundGroups().at(group)->PlayingSounds())
      for (const auto& name : player->AudioNames()) names.push_back(name);
    return names;
  }
};

TEST_F(PlayAudioViews, AViewWaitsForTheServicesAndItsLoopingEffectStopsWhenItIsDestroyed) {
  auto* object = Engine::GameObject::Create("Looping chest");
  object->SetActive(false);
  auto* view = object->AddComponent<PlayAudioView>();
  view->soundGroup = BrannicGames::SoundGroupsEnum::SFX;
  view->sfxName = BrannicGames::SFXSoundEnum::sfx_ui_gacha_open;
  view->loop = true;
  object->SetActive(true);  // created now: it plays on awake, once the services are ready
  bed.host->StepFrames(2);
  EXPECT_TRUE(Playing("SFX").empty());

  ServiceLocator::GameServices::SetInitialized();
  bed.host->StepFrames(2);
  EXPECT_EQ(Playing("SFX"), std::vector<std::string>{"sfx_ui_gacha_open"});
  bed.host->StepFrames(60);
  EXPECT_EQ(Playing("SFX"), std::vector<std::string>{"sfx_ui_gacha_open"}) << "it loops";

  Engine::Object::Destroy(object);
  // The object is destroyed and a frame run before looking, so the stop has that frame to happen
  // in.
  bed.host->StepFrame();
  EXPECT_TRUE(Playing("SFX").empty());
}

TEST_F(PlayAudioViews, DelayedPlayCountsGameTime) {
  ServiceLocator::GameServices::SetInitialized();
  auto* object = Engine::GameObject::Create("Lobby music");
  object->SetActive(false);
  auto* view = object->AddComponent<PlayAudioView>();
  // With no play mode, activation starts nothing and DelayedPlay is the one source of sound.
  view->playMode = PlayAudioMode::None;
  object->SetActive(true);
  // At half speed the 0.5 s delay lasts 60 frames: 45 frames are too few, 65 give about 0.54 s.
  Engine::Time::SetTimeScale(0.5f);
  view->DelayedPlay(0.5f);
  bed.host->StepFrames(45);  // 0.375 s of game time
  EXPECT_TRUE(Playing("BGM").empty());
  bed.host->StepFrames(20);
  Engine::Time::SetTimeScale(1.0f);
  // The test sets neither group nor name, so this also pins the view's defaults.
  EXPECT_EQ(Playing("BGM"), std::vector<std::string>{"bgm_lobby"});
}

TEST_F(PlayAudioViews, ButtonAndToggleViewsPlayOnlyWhenUsed) {
  ServiceLocator::GameServices::SetInitialized();
  auto* object = Engine::GameObject::Create("Settings");
  object->SetActive(false);
  auto* button = object->AddComponent<Engine::Button>();
  auto* toggle = object->AddComponent<Engine::Toggle>();
  auto* onClick = object->AddComponent<Vantorel::View::Audio::Players::PlayAudioButtonView>();
  onClick->soundGroup = BrannicGames::SoundGroupsEnum::SFX;
  auto* onToggle = object->AddComponent<Vantorel::View::Audio::Players::PlayAudioToggleView>();
  onToggle->soundGroup = BrannicGames::SoundGroupsEnum::SFX;
  onToggle->sfxName = BrannicGames::SFXSoundEnum::sfx_toggle_click;
  object->SetActive(true);
  bed.host->StepFrames(2);
  EXPECT_TRUE(Playing("SFX").empty()) << "neither plays on creation, start or enabling";

  button->onClick().Invoke();
  // Inverting the present value makes it a real change whichever way the toggle starts.
  toggle->SetIsOn(!toggle->isOn());
  bed.host->StepFrames(2);
  // The button's clip name was left at its default; the names come in the order the sounds were
  // asked for.
  EXPECT_EQ(Playing("SFX"), (std::vector<std::string>{"sfx_button_click", "sfx_toggle_click"}));
}

}  // namespace
}  // namespace Vantorel::Testing::Audio
