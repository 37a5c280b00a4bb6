/*
 * Plays sounds through the audio service and follows the players as they move between the idle
 * pool and the groups' lists of playing sounds. A request takes a player from the front of the
 * pool or shares one that already plays the sound; stopping, finishing or fading out puts it at
 * the back again. Requests return tasks that finish as the host steps frames, so tests either
 * await them on the bed or step the host themselves when timing or a failure matters. Several
 * tests also check that no clip stays loaded afterwards.
 */
#include <gtest/gtest.h>

#include "presentation/audio/SoundPlayer.hpp"
#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::Audio {
namespace {

using BrannicGames::SoundPlayer;
using BrannicGames::SoundPlayerProperties;

// The last flag being false lets a request share the player that already plays the sound. Tests
// pass {} where each request should take a player of its own.
const SoundPlayerProperties kReuse{false, {1.0f, 1.0f}, false};
// The same sharing, with the first flag set so that the sound loops and keeps its player until
// something stops it.
const SoundPlayerProperties kLoopReuse{true, {1.0f, 1.0f}, false};

struct AudioPlayback : ::testing::Test {
  // The bed must stay above the service: members are initialised in this order, and the service is
  // made from the bed.
  AudioTestBed bed;
  std::shared_ptr<BrannicGames::AudioService> service = bed.Start(AudioTestBed::CodeLibrary());

  // The pool lists idle players, so true means that the player has been given back; one that is
  // playing is not found.
  bool InPool(SoundPlayer* player) {
    const auto& pool = service->GetSoundPlayerPool().SoundPlayersPool();
    return std::find(pool.begin(), pool.end(), player) != pool.end();
  }
};

TEST_F(AudioPlayback, NonAdditiveRequestsShareAPlayerAndAdditiveOnesTakeNewPlayersFromThePool) {
  // A reference to the live pool, so the sizes read later reflect the players taken and returned
  // in between.
  const auto& pool = service->GetSoundPlayerPool().SoundPlayersPool();
  SoundPlayer* oldest = pool.front();
  auto* first = bed.Await(service->PlayAudio("sfx_button_click", kReuse, "SFX"));
  EXPECT_EQ(first, oldest);
  EXPECT_EQ(bed.Await(service->PlayAudio("sfx_button_click", kReuse, "SFX")), first);
  auto* additive = bed.Await(service->PlayAudio("sfx_button_click", {}, "SFX"));
  EXPECT_NE(additive, first);
  // The pool starts with four players. The shared request took none, so the first and the additive
  // one leave two.
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(service->SoundGroups().at("SFX")->PlayingSounds().size(), 2u);

  // A stopped player goes to the back of the queue and is taken again once the others are used.
  first->Stop();
  EXPECT_EQ(pool.back(), first);
  EXPECT_TRUE(first->AudioNames().empty());
  std::vector<SoundPlayer*> taken;
  // Two idle players are ahead of the returned one, so it comes out on the third request, which
  // also empties the pool.
  for (int i = 0; i < 3; ++i) taken.push_back(bed.Await(service->PlayAudio("sfx_toggle_click", {}, "SFX")));
  EXPECT_EQ(taken.back(), first);
  // The pool grows when it runs dry.
  EXPECT_NE(bed.Await(service->PlayAudio("sfx_toggle_click", {}, "SFX")), nullptr);
}

TEST_F(AudioPlayback, ASwitchedOffGroupPlaysNothingAndKeepsNoClipLoaded) {
  service->EnableSoundGroup("SFX", false);
  // A group that is off is not an error: the task succeeds with a null player. The list form below
  // must do the same.
  EXPECT_EQ(bed.Await(service->PlayAudio("sfx_button_click", {}, "SFX")), nullptr);
  EXPECT_EQ(bed.Await(service->PlayAudio(std::vector<std::string>{"sfx_button_click", "sfx_toggle_click"},
                                         {kReuse, kReuse}, "SFX")),
            nullptr);
  // All four players are still idle, so none was taken out and lost on the way to the null result.
  EXPECT_EQ(service->GetSoundPlayerPool().SoundPlayersPool().size(), 4u);
  EXPECT_TRUE(bed.NoLoadLeft("sounds/clips/sfx/sfx_button_click"));
  EXPECT_TRUE(bed.NoLoadLeft("sounds/clips/sfx/sfx_toggle_click"));
}

TEST_F(AudioPlayback, AnUnknownSoundOrGroupFailsTheRequestAndTheSoundIsLogged) {
  auto unknownSound = service->PlayAudio("sfx_nothing", {}, "SFX");
  // Steps until the task is complete, whether it succeeded or failed, with a limit of 10 so that a
  // stuck request cannot hang the test.
  bed.host->StepUntil([&] { return unknownSound.IsCompleted(); }, 10);
  EXPECT_THROW(unknownSound.GetResult(), std::out_of_range);
  EXPECT_TRUE(bed.Logged("sfx_nothing")) << "the failure is logged under Audio";

  auto unknownGroup = service->PlayAudio("sfx_button_click", {}, "Voices");
  bed.host->StepUntil([&] { return unknownGroup.IsCompleted(); }, 10);
  EXPECT_THROW(unknownGroup.GetResult(), std::out_of_range);
  // The sound exists here and only the group is wrong, so the request must not leave its clip
  // loaded when it fails.
  EXPECT_TRUE(bed.NoLoadLeft("sounds/clips/sfx/sfx_button_click"));
}

TEST_F(AudioPlayback, ASequenceOfThreeSoundsPlaysInOrderOnOnePlayerThenReturnsItToThePool) {
  const std::vector<std::string> names{"sfx_button_click", "sfx_toggle_click", "sfx_ui_gacha_open"};
  auto* player = bed.Await(service->PlayAudio(names, {kReuse, kReuse, kReuse}, "SFX"));
  ASSERT_NE(player, nullptr);
  // The first sound is already playing when the request completes, so its index and clip are
  // recorded before any stepping; the loop adds an entry when the index changes.
  std::vector<int> indexes{player->Index()};
  std::vector<std::string> clips{player->AudioSource()->clip()->name()};
  const int frames = bed.host->StepUntil([&] {
    // Checked before the index, so the clip of a player that is already back in the pool is not
    // read.
    if (InPool(player)) return true;
    if (player->Index() != indexes.back()) {
      indexes.push_back(player->Index());
      clips.push_back(player->AudioSource()->clip()->name());
    }
    return false;
  }, 200);
  // A sequence that does not end within 200 frames gives no positive frame count.
  ASSERT_GT(frames, 0) << "the sequence never ended";
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(clips, names);
  EXPECT_TRUE(player->AudioNames().empty());
  EXPECT_TRUE(service->SoundGroups().at("SFX")->PlayingSounds().empty());
  for (const auto& name : names) EXPECT_TRUE(bed.NoLoadLeft("sounds/clips/sfx/" + name)) << name;
}

TEST_F(AudioPlayback, ASequenceWhoseLastSoundLoopsKeepsItsPlayer) {
  // Properties pair with names by position, so only the second sound loops. The player moves on
  // from index 0 once and then stays at 1.
  auto* player = bed.Await(service->PlayAudio(std::vector<std::string>{"sfx_button_click", "sfx_toggle_click"},
                                              {kReuse, kLoopReuse}, "SFX"));
  bed.host->StepFrames(120);
  EXPECT_EQ(player->Index(), 1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FALSE(InPool(player));
}

TEST_F(AudioPlayback, APausedThenStoppedPlayerPlaysNormallyNextTime) {
  auto* player = bed.Await(service->PlayAudio("bgm_lobby", kLoopReuse, "BGM"));
  bed.host->StepFrames(3);
  service->PauseAllSounds("BGM");
  EXPECT_TRUE(player->IsPaused());
  // Stopping must also clear the pause, because the same player object is handed out again later.
  service->StopAllSounds("BGM");
  // It now stands last of four idle players, so the loop below, whose additive requests each take
  // a new one, reaches it on the fourth.
  EXPECT_TRUE(InPool(player));
  // The pool hands out its oldest players first; use them up to reach this one again.
  SoundPlayer* again = nullptr;
  while (again != player) again = bed.Await(service->PlayAudio("bgm_lobby", {true, {1, 1}, true}, "BGM"));
  EXPECT_FALSE(again->IsPaused());
  bed.host->StepFrames(3);
  EXPECT_TRUE(again->IsPlaying());
  // A playback position above zero shows that the sound really advances and is not merely flagged
  // as playing.
  EXPECT_GT(again->AudioSource()->time(), 0.0f);
}

TEST_F(AudioPlayback, ACrossFadeCompletesAfterThreeSecondsOfRealTimeAndTheOldPlayerGoesBackToThePool) {
  auto* lobby = bed.Await(service->PlayAudio("bgm_lobby", kLoopReuse, "BGM"));
  bed.host->StepFrames(2);
  // The game speed does not stretch audio waits.
  Engine::Time::SetTimeScale(0.25f);
  // The old music fades out over 0.1 s and the new one needs 3 s. If these waits followed the game
  // speed of 0.25, 3 s would take 12 s of stepping and the loop would stop at its 4 s limit with
  // the task unfinished.
  auto transition = service->AudioTransition("BGM", {"bgm_gameplay_cards"}, {kLoopReuse}, 0.1f, 3.0f, true, true);
  double elapsed = 0.0;
  bool oldPooledAt = false;
  while (!transition.IsCompleted() && elapsed < 4.0) {
    bed.host->StepFrame(0.01);
    elapsed += 0.01;
    // The flag keeps the first moment the old player is seen in the pool, so the time limit is
    // checked once and not on each later frame.
    if (!oldPooledAt && InPool(lobby)) {
      oldPooledAt = true;
      EXPECT_LT(elapsed, 0.5) << "the old music fades out over 0.1 s";
    }
  }
  // The time scale is global and a failed ASSERT leaves the test at once, so it is reset before
  // the first one.
  Engine::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(transition.IsCompleted());
  // The margin is one and a half frames of 0.01 s, which allows for the frame on which the end is
  // noticed.
  EXPECT_NEAR(elapsed, 3.0, 0.015);
  EXPECT_TRUE(oldPooledAt);
  auto* cards = transition.GetResult();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->AudioNames(), std::vector<std::string>{"bgm_gameplay_cards"});
  EXPECT_NEAR(cards->AudioSource()->volume(), 1.0f, 0.01f);
  // The group must list the new player alone; the old one has to leave this list as well as return
  // to the pool.
  EXPECT_EQ(service->SoundGroups().at("BGM")->PlayingSounds(), std::vector<SoundPlayer*>{cards});
}

TEST_F(AudioPlayback, ATransitionToTheOnlyPlayingSoundReusesItAndFadesItInFromSilence) {
  auto* lobby = bed.Await(service->PlayAudio("bgm_lobby", kLoopReuse, "BGM"));
  bed.host->StepFrames(10);
  auto transition = service->AudioTransition("BGM", {"bgm_lobby"}, {kLoopReuse}, 1.0f, 1.0f, true, true);
  bed.host->StepFrame();
  // The sound had been playing for ten frames, so a low volume one frame later shows that the fade
  // restarted it from silence.
  EXPECT_LT(lobby->AudioSource()->volume(), 0.1f);
  EXPECT_EQ(bed.Await(transition), lobby);
  EXPECT_TRUE(lobby->IsPlaying());
}

// A fade of no time would step by an infinite pace; it sets the end volume at once instead.
TEST_F(AudioPlayback, AFadeOfNoTimeSetsItsEndVolumeAtOnce) {
  // A negative time takes the same path as zero. Each pass ends with the player back in the pool,
  // so the second starts from a group that is not playing.
  for (float time : {0.0f, -1.0f}) {
    auto* player = bed.Await(service->AudioFadeIn("bgm_lobby", kLoopReuse, "BGM", time));
    ASSERT_NE(player, nullptr) << time;
    EXPECT_FLOAT_EQ(player->AudioSource()->volume(), 1.0f) << time;
    auto fadeOut = service->AudioFadeOut("bgm_lobby", kLoopReuse, "BGM", time, true);
    // One frame has to be enough for the fade-out to complete and give the player back.
    bed.host->StepFrame();
    EXPECT_TRUE(fadeOut.IsCompleted()) << time;
    EXPECT_EQ(fadeOut.GetResult(), player);
    EXPECT_TRUE(InPool(player)) << time;
  }
}

TEST_F(AudioPlayback, FadesStepPerFrameAtThePaceOfTheStartingFrame) {
  auto* player = bed.Await(service->PlayAudio("bgm_lobby", kLoopReuse, "BGM"));
  // This frame sets the delta that the fade reads when it starts: 0.1 s of a 0.5 s fade is a step
  // of 0.2.
  bed.host->StepFrame(0.1);
  auto fade = player->FadeIn(0.5f);
  // At 0.1 s a frame the fade takes five steps of 0.2, the first at once.
  std::vector<float> volumes{player->AudioSource()->volume()};
  // With 0.2 already recorded before the loop, four frames bring 0.4, 0.6, 0.8 and 1.0, so entry i
  // is expected to be 0.2 * (i + 1).
  for (int i = 0; i < 4; ++i) {
    bed.host->StepFrame(0.1);
    volumes.push_back(player->AudioSource()->volume());
  }
  for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], 0.2f * static_cast<float>(i + 1), 1e-5) << i;
  bed.Await(fade);
}

}  // namespace
}  // namespace Vantorel::Testing::Audio
