#pragma once

#include <string>

namespace Engine {

// The device as reports about it name it.
class DeviceInfo {
 public:
  DeviceInfo() = delete;

  // The machine's product name as its firmware gives it, else its architecture ("x86_64").
  static std::string DeviceModel();
  // The kernel and the distribution, e.g. "Linux 6.1.0-13-amd64 Debian GNU/Linux 12 (bookworm)".
  static std::string OperatingSystem();
  // The processor's model name ("unknown" where the system does not say), its hardware threads,
  // and the memory installed, in MiB (0 where unknown).
  static std::string ProcessorName();
  static int ProcessorCount();
  static long SystemMemoryMB();
};

}  // namespace Engine
