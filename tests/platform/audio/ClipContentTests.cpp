/*
 * Checks that a clip takes its length and format from its WAV file, and that the header reader
 * refuses a file that is not RIFF/WAVE or has no data chunk of its own. The clip is loaded through
 * the host's content, while the refusals and chunk sizes are tried on files written to a temporary
 * folder and read directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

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
  const auto& clip = load.GetResult();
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

// RIFF/WAVE with a PCM format (mono, 22050 Hz, 16 bits), then `chunks` as they are.
std::string WaveFile(const std::string& chunks) {
  // The explicit length keeps the zero bytes, which would otherwise end the string early: 4 bytes
  // of id, 4 of size and 16 of format.
  const std::string format("fmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 24);
  const std::string body = "WAVE" + format + chunks;
  const auto size = static_cast<std::uint32_t>(body.size());
  std::string riff = "RIFF";
  // The size goes out lowest byte first and counts what follows it. For the odd-sized case that is
  // 4 + 24 + 24 = 52, written as 34 00 00 00 in hex.
  for (int shift = 0; shift < 32; shift += 8) riff += static_cast<char>((size >> shift) & 0xffu);
  return riff + body;
}

TEST(AudioClipContent, ChunkSizesAreHonouredUpToTheLargestAWavCanState) {
  const std::string data("data\x04\0\0\0abcd", 12);
  struct Case {
    const char* what;
    std::string chunks;
    bool readsData;
  };
  const Case cases[] = {
      {"an odd-sized chunk is skipped with its pad byte", std::string("JUNK\x03\0\0\0xyz\0", 12) + data, true},
      // Its body would run far past the end: the data chunk inside it is no chunk of the file.
      {"a chunk of 2^32 - 1 bytes", std::string("JUNK\xff\xff\xff\xff", 8) + data, false},
  };
  Vantorel::Testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = folder.Path() / "clip.wav";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reader opens it.
    std::ofstream(file, std::ios::binary) << WaveFile(c.chunks);
    if (c.readsData) {
      const auto header = Engine::ReadWavHeader(file);
      EXPECT_EQ(header.dataBytes, 4u);
      EXPECT_EQ(header.sampleRate, 22050);
      continue;
    }
    try {
      // With its pad byte this chunk spans 2^32 bytes, which wraps to 0 in 32 bits. A reader that
      // added them that way would land on the data chunk right behind the header and accept it.
      const auto header = Engine::ReadWavHeader(file);
      ADD_FAILURE() << "read " << header.dataBytes << " data bytes from inside another chunk";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("has no data chunk"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
