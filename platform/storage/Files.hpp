#pragma once

// Engine::Files: whole-file reads and atomic writes, listings, folder and copy operations.
// Every failure throws Engine::IOException whose message names the path(s).
//
// Writes are atomic: the bytes go to a temp file in the target's folder, which is flushed and
// fsync'ed, then renamed over the target (and the folder fsync'ed), so a reader sees the old file
// or the new one, never a part, and a crash leaves no half-written target.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Files {
 public:
  Files() = delete;

  // Whether a regular file (or a link to one) is at the path (File.Exists).
  static bool Exists(const std::filesystem::path& path);
  // Whether a folder is at the path (Directory.Exists).
  static bool DirectoryExists(const std::filesystem::path& path);
  // The size in bytes of a file.
  static std::uintmax_t Size(const std::filesystem::path& path);

  // The whole file as text (UTF-8; a leading UTF-8 byte-order mark is dropped, as .NET does).
  static std::string ReadAllText(const std::filesystem::path& path);
  static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

  // Atomic replace of the whole file; the folder must exist (as .NET).
  static void WriteAllText(const std::filesystem::path& path, std::string_view text);
  static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Deletes a file; nothing happens when there is none (File.Delete). A folder at the path fails.
  static void Delete(const std::filesystem::path& path);

  // Files directly in the folder whose name matches the pattern ('*' any run of characters, '?'
  // one character, everything else literal and case-sensitive), as full paths sorted by name.
  static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                      std::string_view pattern = "*");
  // Sub-folders directly in the folder, matching the pattern, as full paths sorted by name.
  static std::vector<std::filesystem::path> ListDirectories(const std::filesystem::path& folder,
                                                            std::string_view pattern = "*");

  // Creates the folder and its missing parents; an existing folder is fine.
  static void CreateDirectory(const std::filesystem::path& folder);
  // Deletes the folder with everything in it; nothing happens when there is none.
  static void DeleteDirectory(const std::filesystem::path& folder);

  // Copies a file. With overwrite false an existing target fails with IOException; with overwrite
  // true it is replaced. The target's folder must exist.
  static void Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                   bool overwrite);
  // Copies a folder with all its files and sub-folders, creating the target folders. An existing
  // target file fails unless overwrite is true.
  static void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target,
                            bool overwrite);

  // Whether a file name matches a ListFiles pattern.
  static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Engine
