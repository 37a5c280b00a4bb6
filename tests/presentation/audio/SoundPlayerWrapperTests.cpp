/*
 * Runs the static sound wrapper against a real audio service and real persistent data, then checks
 * the view that chooses music from the game state. The wrapper's calls are given no service, so
 * the fixture registers both before a test begins. Settings are compared in the service, in the
 * wrapper and in the stored data, while music is judged by the players of the "BGM" group.
 */
#include <gtest/gtest.h>

#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "persistence/database/PersistentData.hpp"
#include "presentation/audio/PlayGameplayAudioView.hpp"
#include "presentation/audio/SoundPlayer.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"
#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::Audio {
namespace {

using BrannicGames::SoundEnum;
using ServiceLocator::GameServices;
using Vantorel::View::Audio::SoundPlayerWrapper;

struct Wrapper : ::testing::Test {
  AudioTestBed bed;
  std::shared_ptr<BrannicGames::AudioService> service = bed.Start(bed.GameLibrary());
  // The data comes from the bed's own provider, so the bed must be declared first.
  std::shared_ptr<BrannicGames::PersistentData> data = bed.Await(BrannicGames::PersistentData::Create(*bed.provider));

  Wrapper() {
    GameServices::RegisterService<BrannicGames::IAudioService>(service);
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    // This is static and outlives a test; without the reset, one test's music would be the next
    // one's starting point.
    SoundPlayerWrapper::currentBGM = SoundEnum::bgm_lobby;
  }

  std::vector<BrannicGames::SoundPlayer*> Music() { return service->SoundGroups().at("BGM")->PlayingSounds(); }
  std::vector<std::string> MusicNames() {
    std::vector<std::string> names;
    for (auto* player : Music())
      for (const auto& name : player->AudioNames()) names.push_back(name);
    return names;
  }
};

TEST_F(Wrapper, SliderVolumesMapToAtLeastTheAudibleFloorAndAreStoredAsGiven) {
  EXPECT_TRUE(SoundPlayerWrapper::BGMSoundState());
  EXPECT_TRUE(SoundPlayerWrapper::SfxSoundState());
  EXPECT_EQ(SoundPlayerWrapper::BGMSoundVolume(), 1.0f);
  EXPECT_EQ(SoundPlayerWrapper::SfxSoundVolume(), 1.0f);
  struct Case {
    float slider;
    float sent;
  };
  // Zero is sent as zero, and the other values land between 0.65 and 1. A slider at 0.5 gives 0.65
  // + 0.5 * 0.35 = 0.825, while 2 and -1 end up at the two limits.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{0.5f, 0.825f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.65f}}) {
    EXPECT_FLOAT_EQ(SoundPlayerWrapper::UpdateSoundGroupVolume("BGM", c.slider), c.sent) << c.slider;
    EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("BGM").Volume(), c.sent) << c.slider;
    // The wrapper gives back the slider's own value, even 2 or -1, and not the volume that was
    // sent.
    EXPECT_FLOAT_EQ(SoundPlayerWrapper::BGMSoundVolume(), c.slider) << c.slider;
    // The fallback of 99 matches no case, so a value that was not stored fails the check.
    EXPECT_FLOAT_EQ(data->GetValue("Volume-BGM", 99.0f), c.slider);
  }
  SoundPlayerWrapper::UpdateSoundGroupVolume("SFX", 0.25f);
  EXPECT_FLOAT_EQ(data->GetValue("Volume-SFX", 99.0f), 0.25f);
}

TEST_F(Wrapper, MusicAskedForWhileItsGroupIsOffStartsWhenTheGroupIsSwitchedOn) {
  SoundPlayerWrapper::EnableSoundGroup("BGM", false);
  // The fallback is the opposite of what is expected, for a missing entry must not pass.
  EXPECT_FALSE(data->GetValue("State-BGM", true));
  SoundPlayerWrapper::PlayBGM(SoundEnum::bgm_gameplay_battle);
  bed.host->StepFrames(5);
  EXPECT_TRUE(Music().empty());
  // Nothing plays, but the request is remembered here, and switching the group on picks it up.
  EXPECT_EQ(SoundPlayerWrapper::currentBGM, SoundEnum::bgm_gameplay_battle);

  SoundPlayerWrapper::EnableSoundGroup("BGM", true);
  EXPECT_TRUE(SoundPlayerWrapper::BGMSoundState());
  bed.host->StepFrames(30);
  // An ASSERT, because front() below needs a player to be there.
  ASSERT_EQ(MusicNames(), std::vector<std::string>{"bgm_gameplay_battle"});
  // 30 frames are half a second, so 0.4 leaves some room for the start.
  const float playedFor = Music().front()->AudioSource()->time();
  EXPECT_GT(playedFor, 0.4f);

  // Switching it on again while it plays starts it over from the beginning.
  SoundPlayerWrapper::EnableSoundGroup("BGM", true);
  bed.host->StepFrames(2);
  ASSERT_EQ(MusicNames(), std::vector<std::string>{"bgm_gameplay_battle"});
  // Without a restart the time would be past 0.4 s; two frames from the beginning are about 0.03
  // s.
  EXPECT_LT(Music().front()->AudioSource()->time(), 0.1f);
}

TEST_F(Wrapper, SwitchingEffectsOffStopsThemAndStoresTheSwitch) {
  SoundPlayerWrapper::PlaySFX(SoundEnum::sfx_button_click, true, true);
  SoundPlayerWrapper::PlaySFX(SoundEnum::sfx_button_click);
  bed.host->StepFrame();
  // The same clip asked for twice takes two players; the second request does not replace the
  // first.
  EXPECT_EQ(service->SoundGroups().at("SFX")->PlayingSounds().size(), 2u);
  SoundPlayerWrapper::EnableSoundGroup("SFX", false);
  // No frame is run in between: the switch has to stop the players within the call.
  EXPECT_TRUE(service->SoundGroups().at("SFX")->PlayingSounds().empty());
  EXPECT_FALSE(SoundPlayerWrapper::SfxSoundState());
}

TEST_F(Wrapper, EverySoundNameOfTheGameResolvesToAClipOfTheLibrary) {
  for (int value = 0; value < 68; ++value) {
    const auto sound = static_cast<SoundEnum>(value);
    const std::string name = Engine::EnumToString(sound);
    // The first three values are music and are played in "BGM", the rest in "SFX".
    auto clip = bed.Await(service->PlayAudio(name, {}, value < 3 ? "BGM" : "SFX"));
    EXPECT_NE(clip, nullptr) << name;
  }
  EXPECT_EQ(Engine::EnumToString(SoundEnum::sfx_gameplay_angel_special_effect_T1), "sfx_gameplay_angel_special_effect_T1");
  // Pins the last value the loop reaches. A name inserted before this one shifts it and fails
  // here, a reminder that the loop's bound of 68 must follow.
  EXPECT_EQ(static_cast<int>(SoundEnum::sfx_ui_sagamap_path_pop), 67);
}

// Adds nothing to its base, as the test needs the changes of state and not their work.
class NoOpState final : public Vantorel::GameState {};

TEST_F(Wrapper, TheGameplayMusicFollowsTheStatesOfARun) {
  using Vantorel::GameStateNames;
  Vantorel::GameStatesService<GameStateNames>::StateMap states;
  for (auto state : {GameStateNames::RoomSetup, GameStateNames::Combat, GameStateNames::RoomVictory,
                     GameStateNames::RoomDefeat, GameStateNames::StageVictory})
    states[state] = std::make_shared<NoOpState>();
  auto gameStates = Vantorel::GameStatesService<GameStateNames>::Create(states, bed.logger);
  GameServices::RegisterService(gameStates);
  // Created before SetInitialized, so the view has to cope with services that are not ready yet.
  Engine::GameObject::Create("Gameplay music")->AddComponent<Vantorel::View::Audio::Players::PlayGameplayAudioView>();
  GameServices::SetInitialized();
  bed.host->StepFrames(2);

  // Waits for the state change, then runs the given time and two frames more, so zero seconds
  // still gives the view two frames to react.
  auto enter = [&](GameStateNames state, double seconds) {
    bed.Await(gameStates->SetState(state));
    bed.host->StepFrames(static_cast<int>(seconds * 60) + 2);
  };
  enter(GameStateNames::RoomSetup, 3.0);
  EXPECT_EQ(MusicNames(), std::vector<std::string>{"bgm_gameplay_cards"});
  // 62 frames lie well inside the three-second fade; the 120 that follow make 182, just past its
  // end.
  enter(GameStateNames::Combat, 1.0);
  EXPECT_EQ(MusicNames(), (std::vector<std::string>{"bgm_gameplay_cards", "bgm_gameplay_battle"}))
      << "both play during the cross-fade";
  bed.host->StepFrames(2 * 60);
  EXPECT_EQ(MusicNames(), (std::vector<std::string>{"bgm_gameplay_battle"}));
  EXPECT_NEAR(Music().front()->AudioSource()->volume(), 1.0f, 0.02f) << "a cross-fade of three seconds";
  // Winning a room leaves the battle music playing, while the defeat after it stops the music
  // within two frames.
  enter(GameStateNames::RoomVictory, 0.5);
  EXPECT_EQ(MusicNames(), std::vector<std::string>{"bgm_gameplay_battle"});
  enter(GameStateNames::RoomDefeat, 0.0);
  EXPECT_TRUE(Music().empty());
  // Music is started again so that StageVictory has something to stop.
  enter(GameStateNames::RoomSetup, 3.0);
  enter(GameStateNames::StageVictory, 0.0);
  EXPECT_TRUE(Music().empty());
}

}  // namespace
}  // namespace Vantorel::Testing::Audio
