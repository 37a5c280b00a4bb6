/*
 * Picks the content folder from candidates in a fixed order, and finds the executable's folder
 * through the Linux /proc link.
 */
#include "apps/vantorel/ContentRoot.hpp"

#include <system_error>

#include "platform/storage/StoragePaths.hpp"

namespace Vantorel {

std::filesystem::path ResolveContentRoot(const Options& options, const std::filesystem::path& executableFolder) {
  // Returned without checking that it exists, so a mistyped folder is not quietly replaced by a
  // fallback.
  if (!options.contentDir.empty()) return options.contentDir;
  if (!executableFolder.empty()) {
    std::error_code error;
    std::filesystem::path installed = executableFolder / "content";
    // With an error_code a failed check gives false instead of throwing, and the default path is
    // used.
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return Engine::StoragePaths::DefaultStreamingAssetsPath();
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace Vantorel
