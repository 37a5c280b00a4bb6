/*
 * Checks how the audio service keeps its sound groups: their volumes, on/off flags, database rows
 * and the decibel levels they set on the mixer. A test starts a service on a test bed, changes a
 * group by id, and then reads the result from the group's properties, the mixer, the saved rows or
 * the change event. The queued-write count and the event counters matter as much as the values,
 * because several tests show that a call which changes nothing is neither saved nor announced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::Audio {
namespace {

using BrannicGames::AudioDAO;
using BrannicGames::Configs::SoundConfig;

// Returns a copy because callers pass bed.Rows() directly: a reference into that temporary would
// dangle after the statement. A missing row throws, so a test cannot go on with a default one.
AudioDAO RowOf(const std::vector<AudioDAO>& rows, const std::string& id) {
  auto found = std::find_if(rows.begin(), rows.end(), [&](const AudioDAO& row) { return row.Id == id; });
  if (found == rows.end()) throw std::out_of_range("no row " + id);
  return *found;
}

float Level(BrannicGames::AudioService& service, const std::string& group) {
  // A start value far above any level expected here, so a parameter that could not be read fails
  // the comparison instead of passing as a real level.
  float level = 1000.0f;
  service.SoundGroups().at(group)->MixerGroup()->GetMixerFloat(group + "Volume", level);
  return level;
}

TEST(AudioServicePersistence, AnEmptyDatabaseGetsOneRowPerGroupAndARestartRestoresWithoutSaving) {
  AudioTestBed bed;
  auto service = bed.Start(bed.GameLibrary());
  auto rows = bed.Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (const char* id : {"BGM", "SFX"}) {
    const AudioDAO row = RowOf(rows, id);
    EXPECT_TRUE(row.IsEnabled) << id;
    EXPECT_FLOAT_EQ(row.Volume, 1.0f) << id;
    EXPECT_FLOAT_EQ(row.PreviousVolume, 1.0f) << id;
  }
  // These two changes differ from the defaults in volume for one group and in flag for the other,
  // so the restart has to bring back both kinds of field.
  service->UpdateSoundGroupVolume("BGM", 0.4f);
  service->EnableSoundGroup("SFX", false);

  bed.Restart();
  int saves = 0;
  service = bed.Start(bed.GameLibrary());
  // The listener is added after Start has finished and cannot hear an announcement made during it;
  // the queued-write check covers saves caused by the restore itself.
  service->OnSoundGroupPropertyChange.Add([&](const BrannicGames::SoundGroupProperties&) { ++saves; });
  EXPECT_EQ(bed.QueuedWrites(), 0u) << "a restored group is saved again";
  const auto& bgm = service->GetSoundGroupProperties("BGM");
  EXPECT_FLOAT_EQ(bgm.Volume(), 0.4f);
  // The previous volume is the one from before the change to 0.4, so it must come back as 1.0 and
  // not as a copy of the current volume.
  EXPECT_FLOAT_EQ(bgm.PreviousVolume(), 1.0f);
  EXPECT_FALSE(service->GetSoundGroupProperties("SFX").Enabled());
  // The game's mixer goes from -80 dB to 0 dB, so 0.4 restores -48 dB.
  EXPECT_FLOAT_EQ(Level(*service, "BGM"), -48.0f);
  EXPECT_EQ(saves, 0);
}

TEST(AudioServiceVolume, NormalisedVolumesBecomeDecibelsOnTheExposedParameter) {
  AudioTestBed bed;
  auto service = bed.Start(AudioTestBed::CodeLibrary());
  struct Case {
    float volume;
    float decibels;
  };
  // This mixer range runs from -80 to 20, so decibels = -80 + volume * 100: 0.5 gives -30. Volumes
  // outside 0 to 1 are clamped first, so 2.0 gives 20 and -1.0 gives -80.
  for (const Case& c : {Case{0.5f, -30.0f}, Case{0.0f, -80.0f}, Case{1.0f, 20.0f}, Case{2.0f, 20.0f}, Case{-1.0f, -80.0f}}) {
    service->UpdateSoundGroupVolume("SFX", c.volume);
    EXPECT_FLOAT_EQ(Level(*service, "SFX"), c.decibels) << "volume " << c.volume;
    // ScaleVolume must agree with what reached the mixer, including for the clamped inputs.
    EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("SFX").ScaleVolume(c.volume), c.decibels) << "volume " << c.volume;
  }
}

TEST(AudioServiceVolume, ChangesUnderOneHundredthAreDroppedAndALargerOneIsSavedAndAnnouncedOnce) {
  AudioTestBed bed;
  auto service = bed.Start(AudioTestBed::CodeLibrary());
  service->UpdateSoundGroupVolume("BGM", 0.5f);
  // The rows are not looked at here. The zero count below holds only if the write of the 0.5
  // baseline has already left the queue.
  bed.Rows();
  std::vector<float> announced;
  service->OnSoundGroupPropertyChange.Add(
      [&](const BrannicGames::SoundGroupProperties& changed) { announced.push_back(changed.Volume()); });

  // A step of 0.005 is below the limit and leaves no trace: no write, no event, and the stored
  // volume stays at 0.5.
  service->UpdateSoundGroupVolume("BGM", 0.505f);
  EXPECT_EQ(bed.QueuedWrites(), 0u);
  EXPECT_TRUE(announced.empty());
  EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("BGM").Volume(), 0.5f);

  // As floats, 0.51 - 0.5 comes out slightly below 0.01f, so a bare less-than test against 0.01f
  // would drop this change. This case pins the boundary as a change that counts.
  service->UpdateSoundGroupVolume("BGM", 0.51f);
  EXPECT_EQ(announced, std::vector<float>{0.51f});
  // The previous volume is 0.5 and not 0.505, since the dropped request was never stored.
  EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("BGM").PreviousVolume(), 0.5f);
  const AudioDAO row = RowOf(bed.Rows(), "BGM");
  EXPECT_FLOAT_EQ(row.Volume, 0.51f);
  EXPECT_FLOAT_EQ(row.PreviousVolume, 0.5f);
}

TEST(AudioServiceVolume, MuteAndUnmuteReturnToTheVolumeBeforeTheMute) {
  AudioTestBed bed;
  auto service = bed.Start(AudioTestBed::CodeLibrary());
  int changes = 0;
  service->OnSoundGroupPropertyChange.Add([&](const BrannicGames::SoundGroupProperties&) { ++changes; });
  // Fresh from the library, the previous volume is the volume: unmuting changes nothing.
  service->MuteGroup("SFX", false);
  EXPECT_EQ(changes, 0);

  service->UpdateSoundGroupVolume("SFX", 0.8f);
  // Muting stores 0.8 as the previous volume and sets the volume to 0. If the second mute below
  // were handled as a change, the previous volume would become 0 and unmuting could not get back
  // to 0.8.
  service->MuteGroup("SFX", true);
  EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("SFX").Volume(), 0.0f);
  EXPECT_FLOAT_EQ(Level(*service, "SFX"), -80.0f);
  service->MuteGroup("SFX", true);  // already at 0: nothing changes
  service->MuteGroup("SFX", false);
  EXPECT_FLOAT_EQ(service->GetSoundGroupProperties("SFX").Volume(), 0.8f);
  // The three changes are 1.0 to 0.8, 0.8 to 0 and 0 to 0.8; the repeated mute adds none.
  EXPECT_EQ(changes, 3);

  try {
    service->MuteGroup("Voices", true);
    FAIL() << "a group that does not exist was muted";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "[AudioService] Trying to mute a group that doesn't exist");
  }
  EXPECT_THROW(service->UpdateSoundGroupVolume("Voices", 1.0f), std::out_of_range);
}

TEST(AudioServiceGroups, SwitchingAGroupCascadesToItsChildrenOnlyWhenItsFlagChanges) {
  AudioTestBed bed;
  auto library = AudioTestBed::CodeLibrary({{"UI", {}, true, "UI", "UIVolume", 1.0f, -80, 0}});
  // The library is rebuilt because SFX needs UI in its list of children. Entries 0 and 2 are taken
  // over as they are, and the new SFX goes between them.
  auto service = bed.Start(BrannicGames::Configs::SoundLibrary::Make(
      library->SoundCatalog(),
      {library->SoundGroupInfos()[0], {"SFX", {"UI"}, true, "SFX", "SFXVolume", 1.0f, -80, 20}, library->SoundGroupInfos()[2]},
      library->AudioMixer()));
  // A sound playing in the child group shows that the cascade stops playback as well as clearing
  // the flag.
  auto* child = bed.Await(service->PlayAudio("sfx_button_click", {}, "UI"));
  ASSERT_NE(child, nullptr);

  service->EnableSoundGroup("SFX", false);
  EXPECT_FALSE(service->GetSoundGroupProperties("UI").Enabled());
  EXPECT_TRUE(service->SoundGroups().at("UI")->PlayingSounds().empty());
  EXPECT_FALSE(child->IsPlaying());

  // A child can be switched on by itself while its parent is off. The next call then repeats the
  // parent's state, and the child would go off again if the cascade ran on each call instead of on
  // a change.
  service->EnableSoundGroup("UI", true);
  service->EnableSoundGroup("SFX", false);  // already off: the child is left alone
  EXPECT_TRUE(service->GetSoundGroupProperties("UI").Enabled());
  EXPECT_FALSE(RowOf(bed.Rows(), "SFX").IsEnabled);
}

TEST(AudioServiceCreation, AChildIdThatNamesNoGroupFailsTheCreation) {
  AudioTestBed bed;
  auto library = AudioTestBed::CodeLibrary();
  auto broken = BrannicGames::Configs::SoundLibrary::Make(
      library->SoundCatalog(), {{"SFX", {"Voices"}, true, "SFX", "SFXVolume", 1.0f, -80, 20}}, library->AudioMixer());
  // Create is called directly, so the test holds the task and can look at its failure.
  auto create = BrannicGames::AudioService::Create(*bed.provider, bed.logger, broken, "Default", 1, 10);
  // Completion needs frames, so the host is stepped up to 100 times; GetResult then rethrows what
  // ended the creation.
  bed.host->StepUntil([&] { return create.IsCompleted(); }, 100);
  EXPECT_THROW(create.GetResult(), std::out_of_range);
}

}  // namespace
}  // namespace Vantorel::Testing::Audio
