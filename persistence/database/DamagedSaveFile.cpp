#include "persistence/database/DamagedSaveFile.hpp"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <filesystem>

namespace BrannicGames::Database::DamagedSaveFile {
namespace {

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> Companions = {"-wal", "-shm", "-journal"};

bool IsDamage(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The first problem the check lists, on one line, without the heading naming the schema.
std::string FirstProblem(std::string report) {
  const std::string heading = "*** in database main ***\n";
  if (report.starts_with(heading)) report.erase(0, heading.size());
  if (auto end = report.find('\n'); end != std::string::npos) report.erase(end);
  return report;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool AnyExists(const std::string& path, const std::string& suffix) {
  std::error_code ignored;
  if (std::filesystem::exists(path + suffix, ignored)) return true;
  for (const char* companion : Companions)
    if (std::filesystem::exists((path + companion).append(suffix), ignored)) return true;
  return false;
}

}  // namespace

std::optional<std::string> FindDamage(const std::string& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;

  // Read-only, so the check changes nothing: a connection that may write deletes a log it
  // does not recognise when it closes, and that log may be all that is left of the last
  // writes. It reads the log's commits as the game would, and never waits for a lock. A
  // rollback journal a cut-off write left cannot be replayed from here; that reads as no
  // damage now, and the game's open replays it.
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::optional<std::string> damage;
  sqlite3_stmt* check = nullptr;
  if (result == SQLITE_OK) result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_step(check);
    if (result == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      std::string report = text ? text : "";
      if (report != "ok") damage = std::string(sqlite3_errstr(SQLITE_CORRUPT)) + ": " + FirstProblem(report);
    }
  }
  if (!damage && IsDamage(result)) damage = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
  sqlite3_finalize(check);
  sqlite3_close_v2(db);
  return damage;
}

std::string MoveAside(const std::string& path, std::chrono::system_clock::time_point now) {
  const std::string stamp = ".broken-" + UtcStamp(now);
  std::string suffix = stamp;
  for (int n = 2; AnyExists(path, suffix); ++n) suffix = stamp + "-" + std::to_string(n);

  std::error_code ignored;
  for (const char* companion : Companions) {
    const std::string journal = path + companion;
    if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, journal + suffix);
  }
  std::filesystem::rename(path, path + suffix);
  return path + suffix;
}

}  // namespace BrannicGames::Database::DamagedSaveFile
