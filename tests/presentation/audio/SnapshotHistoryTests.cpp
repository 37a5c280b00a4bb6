/*
 * Takes one audio service through a series of snapshot changes and compares the mixer's level and
 * the recorded names. Going back appends a name instead of removing one, so two steps back in a
 * row swap between the same two snapshots.
 */
#include <gtest/gtest.h>

#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::Audio {
namespace {

using History = std::vector<std::string>;

TEST(AudioSnapshots, GoingBackAppendsThePreviousSnapshotAndTheHistoryKeepsTen) {
  AudioTestBed bed;
  auto service = bed.Start(AudioTestBed::CodeLibrary());
  EXPECT_EQ(service->SnapshotHistory(), History{"Default"});
  service->TransitionBackSnapshot(0.5f);
  EXPECT_TRUE(bed.log->Contains("[Audio]There is no snapshot in snapshotHistory"));
  EXPECT_EQ(service->SnapshotHistory(), History{"Default"});

  const auto& mixer = *service->SoundGroups().at("BGM")->MixerGroup();
  service->TransitionAudioSnapshot("Muffled", 0.0f);
  // 20 dB is the group's upper end at full volume, and Muffled takes 10 off it.
  EXPECT_FLOAT_EQ(mixer.LevelDb(), 20.0f - 10.0f);
  service->TransitionBackSnapshot(1.0f);
  EXPECT_EQ(service->SnapshotHistory(), (History{"Default", "Muffled", "Default"}));
  bed.host->StepFrames(30, 1.0 / 60);
  // The level climbs from 10 to 20 dB in one second, so 30 frames bring it to 15.
  EXPECT_NEAR(mixer.LevelDb(), 15.0f, 0.2f) << "half way back after half a second";
  service->TransitionBackSnapshot(0.0f);
  EXPECT_EQ(service->SnapshotHistory().back(), "Muffled");

  // An unknown name throws and is not recorded.
  EXPECT_THROW(service->TransitionAudioSnapshot("Underwater", 1.0f), std::invalid_argument);
  EXPECT_EQ(service->SnapshotHistory().size(), 4u);

  // Four names so far; the eleventh drops the first "Default".
  for (int i = 0; i < 6; ++i) service->TransitionAudioSnapshot("Silent", 0.0f);
  // Repeats of the current snapshot are recorded too: 4 + 6 = 10.
  EXPECT_EQ(service->SnapshotHistory().size(), 10u);
  EXPECT_EQ(service->SnapshotHistory().front(), "Default");
  service->TransitionAudioSnapshot("Silent", 0.0f);
  EXPECT_EQ(service->SnapshotHistory().size(), 10u);
  EXPECT_EQ(service->SnapshotHistory().front(), "Muffled");
}

}  // namespace
}  // namespace Vantorel::Testing::Audio
