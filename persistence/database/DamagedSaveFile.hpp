#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace BrannicGames::Database::DamagedSaveFile {

// SQLite's account of what is wrong with the database file at the path: it is not a
// database, it was cut short, or one of its pages is damaged. None when the file is sound or
// missing, and none either when it cannot be read for another reason (another program's
// lock, permissions, a full disk): that is no damage, and opening the file reports it.
std::optional<std::string> FindDamage(const std::string& path);

// Renames the file to <path>.broken-<UTC time, as 20261230T101500Z>, and its -wal, -shm and
// -journal, where present, to the same suffix after their own names; returns the file's new
// path. Nothing is deleted: when a name is taken, "-2", "-3"... follow the time. The journals
// go first, so that an interruption never leaves one beside a new file that is not its own.
// Throws std::filesystem::filesystem_error when a rename fails.
std::string MoveAside(const std::string& path, std::chrono::system_clock::time_point now);

}  // namespace BrannicGames::Database::DamagedSaveFile
