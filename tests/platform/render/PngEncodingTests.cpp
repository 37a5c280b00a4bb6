#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/render/PngEncoding.hpp"

namespace {

std::uint32_t BigEndianAt(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

TEST(PngEncoding, AnImageBecomesSignatureHeaderDataAndEnd) {
  Engine::ArgbImage image{3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0x00000000, 0xFF123456}};
  const std::string png = Engine::EncodePng(image);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndianAt(png, 8), 13U);
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndianAt(png, 16), 3U);
  EXPECT_EQ(BigEndianAt(png, 20), 2U);
  EXPECT_EQ(png.substr(24, 5), std::string("\x08\x06\x00\x00\x00", 5));
  // The end chunk and its well-known checksum.
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12));
  // The data: two rows of a filter byte and three RGBA pixels, stored as written.
  const size_t data = png.find("IDAT") + 4 + 2 + 5;
  EXPECT_EQ(png.substr(data, 13), std::string("\x00\xff\x00\x00\xff\x00\xff\x00\xff\x00\x00\xff\xff", 13));
  EXPECT_EQ(png.substr(data + 13, 13), std::string("\x00\xff\xff\xff\x80\x00\x00\x00\x00\x12\x34\x56\xff", 13));
}

TEST(PngEncoding, AScreenSizedImageSpansSeveralStoredBlocksAndABadSizeIsRefused) {
  Engine::ArgbImage screen{540, 960, std::vector<std::uint32_t>(540 * 960, 0xFF182028)};
  const std::string png = Engine::EncodePng(screen);
  // Each row is 1 + 540 × 4 bytes; stored blocks cost 5 bytes each beside the zlib frame.
  const size_t raw = 960 * (1 + 540 * 4);
  const size_t blocks = (raw + 65534) / 65535;
  EXPECT_EQ(BigEndianAt(png, 33), 2 + raw + blocks * 5 + 4);
  EXPECT_THROW(Engine::EncodePng({0, 0, {}}), std::invalid_argument);
  EXPECT_THROW(Engine::EncodePng({2, 2, {1, 2, 3}}), std::invalid_argument);
}

}  // namespace
