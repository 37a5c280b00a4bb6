/*
 * Walks the chunks of a RIFF/WAVE file up to the sample data, and returns the format and data size
 * without reading the samples. ReadWavHeader checks the 12-byte file header, then reads chunk
 * headers in a loop and skips the chunks it has no use for. The format chunk has to come before
 * the data chunk, which ends the walk. LengthSeconds derives the playing time from the numbers
 * gathered.
 */
#include "platform/audio/WavHeader.hpp"

#include <array>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

// Built byte by byte, so the result does not depend on the machine's byte order.
std::uint32_t Little32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
std::uint16_t Little16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// A chunk's body is padded to an even size. Summed in 64 bits: a malformed size of 2^32 - 1 would
// wrap to 0 in 32, and the reader would take the chunk's own bytes for the next chunk headers.
std::uint64_t PaddedSize(std::uint32_t size) { return std::uint64_t{size} + (size & 1u); }

}  // namespace

double WavHeader::LengthSeconds() const {
  // For 2 channels of 16 bits a frame is 4 bytes, so 176400 data bytes at 44100 Hz last 1 s. A
  // depth below 8 bits divides to 0 and gives length 0.
  const int frameBytes = channels * (bitsPerSample / 8);
  if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
  // Whole frames: a trailing partial frame is not played.
  const std::uint32_t frames = dataBytes / static_cast<std::uint32_t>(frameBytes);
  return static_cast<double>(frames) / sampleRate;
}

WavHeader ReadWavHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open '" + file.generic_string() + "'");
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
    throw std::runtime_error("'" + file.generic_string() + "' is not a RIFF/WAVE file");
  }
  WavHeader header;
  bool haveFormat = false;
  std::array<unsigned char, 8> chunk{};
  // A chunk header is a four-character id and a 32-bit size. When no full header is left, the loop
  // ends and the missing data chunk is reported.
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::string id(chunk.begin(), chunk.begin() + 4);
    const std::uint32_t size = Little32(chunk.data() + 4);
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size()))
        throw std::runtime_error("'" + file.generic_string() + "' has a short format chunk");
      if (Little16(format.data()) != 1) throw std::runtime_error("'" + file.generic_string() + "' is not integer PCM");
      header.channels = Little16(format.data() + 2);
      header.sampleRate = static_cast<int>(Little32(format.data() + 4));
      header.bitsPerSample = Little16(format.data() + 14);
      haveFormat = true;
      // The first 16 bytes are already read, so only the rest is skipped: sizes 17 and 18 both
      // leave 2 bytes, as 17 is padded to 18.
      in.seekg(static_cast<std::streamoff>(PaddedSize(size) - format.size()), std::ios::cur);
    } else if (id == "data") {
      if (!haveFormat) throw std::runtime_error("'" + file.generic_string() + "' has data before its format");
      header.dataBytes = size;
      return header;
    } else {
      in.seekg(static_cast<std::streamoff>(PaddedSize(size)), std::ios::cur);
    }
  }
  throw std::runtime_error("'" + file.generic_string() + "' has no data chunk");
}

}  // namespace Engine
