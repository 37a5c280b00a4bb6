#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/database/DateTime.hpp"
#include "persistence/database/TableSchema.hpp"

namespace Vantorel::Testing::Persistence {

enum class Rarity : std::int32_t { Common = 0, Rare = 10, Epic = 20 };

// A record with one field of every column type.
struct SampleDao {
  std::int32_t Id = 0;
  std::string Name;
  bool Flag = false;
  std::uint8_t Small = 0;
  std::int16_t Short = 0;
  Rarity Kind = Rarity::Common;
  std::int64_t Big = 0;
  BrannicGames::Database::DateTime When{};
  float Ratio = 0.0f;
  double Score = 0.0;
  std::vector<std::uint8_t> Data;

  static const BrannicGames::Database::TableSchema& Schema();
};

// A small keyed record, for queue and busy tests.
struct NoteDao {
  std::string Id;
  std::int32_t Value = 0;

  static const BrannicGames::Database::TableSchema& Schema();
};

// The same table as NoteDao in a later version of the game, with one column more.
struct NoteDaoV2 {
  std::string Id;
  std::int32_t Value = 0;
  std::string Comment;

  static const BrannicGames::Database::TableSchema& Schema();
};

// A record without a primary key.
struct LogLineDao {
  std::string Text;

  static const BrannicGames::Database::TableSchema& Schema();
};

}  // namespace Vantorel::Testing::Persistence
