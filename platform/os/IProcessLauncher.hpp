#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

using ProcessId = int;

// Starts helper programs (the desktop's URL handler) without waiting for them.
class IProcessLauncher {
 public:
  virtual ~IProcessLauncher() = default;

  // Starts `program` with `arguments`, each handed over as one argument exactly as it stands:
  // nothing goes through a shell, so no character in an argument means anything to it. A
  // program named without a slash is looked up on PATH. Returns the child's id, or none when
  // it could not be started. Never waits for the child to end.
  virtual std::optional<ProcessId> Launch(const std::string& program, const std::vector<std::string>& arguments) = 0;

  // Children started here that have not ended yet.
  virtual size_t RunningCount() const = 0;
};

// The operating system's launcher. Defined by the driver the build links (platform/drivers/posix),
// so the engine names what it needs and only the driver calls the system.
IProcessLauncher& SystemProcessLauncherInstance();

}  // namespace Engine
