#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/WavHeader.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

TEST(AudioClipContent, AClipReadsItsLengthFromTheWavBesideIt) {
  Vantorel::Testing::EngineHost host;
  auto load = host.Content().LoadAssetAsync<Engine::AudioClip>("sounds/clips/bgm/bgm_lobby");
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  const auto clip = load.GetResult();
  EXPECT_EQ(clip->file(), "Audio/Clips/BGM/bgm_lobby.wav");
  EXPECT_NEAR(clip->length(), 4.0f, 1e-3);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 1);
}

TEST(AudioClipContent, ABrokenWavIsRefusedWithWhatIsWrong) {
  Vantorel::Testing::TempFolder folder;
  const auto file = folder.Path() / "broken.wav";
  std::ofstream(file) << "not a wave file";
  try {
    Engine::ReadWavHeader(file);
    FAIL() << "a file that is not RIFF/WAVE was read";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("is not a RIFF/WAVE file"), std::string::npos) << error.what();
  }
}

}  // namespace
