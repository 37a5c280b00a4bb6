/*
 * Builds the device texts from a firmware file, uname and /etc/os-release. A source that cannot be
 * read yields an empty text, which the callers replace with a fallback or leave out.
 */
#include "platform/os/DeviceInfo.hpp"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>

namespace Engine {
namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  return Trimmed(line);
}

std::string DistributionName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  constexpr std::string_view key = "PRETTY_NAME=";
  // When the file did not open, the first getline fails and the result is empty.
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = Trimmed(line.substr(key.size()));
    // Only a matching pair of quotes is cut off. The size test keeps a value of one single quote
    // from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
  std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) return product;
  utsname name{};
  if (uname(&name) == 0) return name.machine;
  return "Unknown";
}

std::string DeviceInfo::OperatingSystem() {
  utsname name{};
  std::string text = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : std::string("Unknown");
  const std::string distribution = DistributionName();
  if (!distribution.empty()) text += " " + distribution;
  return text;
}

}  // namespace Engine
