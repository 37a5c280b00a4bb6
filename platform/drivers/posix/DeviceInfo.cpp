/*
 * Describes the machine from Linux's /sys, /proc and /etc files and from POSIX calls, with a
 * fallback value wherever a source cannot be read.
 */
#include "platform/os/DeviceInfo.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string_view>
#include <thread>

namespace Engine {
namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// An unreadable or empty file gives an empty string, which DeviceModel takes as the cue to try its
// next source.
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
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = Trimmed(line.substr(key.size()));
    // Strips one surrounding pair of double quotes, so PRETTY_NAME="Some Linux" gives Some Linux;
    // the size check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
  std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) return product;
  // Without a product name the hardware architecture stands in, for example x86_64.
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

std::string DeviceInfo::ProcessorName() {
  std::ifstream cpuInfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuInfo, line)) {
    if (line.rfind("model name", 0) != 0) continue;
    const auto colon = line.find(':');
    // Starts at the first non-space after the colon; a line with no colon or no value is passed
    // over and the search goes on.
    const auto start = colon == std::string::npos ? std::string::npos : line.find_first_not_of(' ', colon + 1);
    if (start != std::string::npos) return Trimmed(line.substr(start));
  }
  return "unknown";
}

// The standard library may return 0 here when the count cannot be determined.
int DeviceInfo::ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

long DeviceInfo::SystemMemoryMB() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure, reported here as 0 MB.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, because the byte count can exceed a 32-bit long: 4194304 pages of
  // 4096 bytes give 16384 MB.
  return static_cast<long>(static_cast<long long>(pages) * pageSize / (1024LL * 1024));
}

}  // namespace Engine
