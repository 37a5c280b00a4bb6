#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// What a player needs of a PCM WAV file: its format and how long it plays.
struct WavHeader {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t dataBytes = 0;

  double LengthSeconds() const;
};

// Reads the RIFF header of a PCM WAV file. Throws std::runtime_error naming what is wrong: the
// file is missing, is not RIFF/WAVE, is not integer PCM or has no data chunk.
WavHeader ReadWavHeader(const std::filesystem::path& file);

}  // namespace Engine
