// The save's loader over edited rows: a sound save file gets the edits the bytes describe (any
// value of any storage type in any column of the game's tables, as another program or a damaged
// disk can leave them), then the game reads every table and loads the credits. Nothing may
// crash, and no balance the game plays with may be NaN, infinite or negative.
//
// The bytes are a list of edits: a table, a column, a kind of value (NULL, integer, fraction,
// text, blob) with its bytes, and whether it replaces a row's value or makes a row of its own.

#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "economy/credits/persistence/CreditConfig.hpp"
#include "economy/credits/persistence/CreditsDAO.hpp"
#include "economy/credits/persistence/CreditsPersistenceManager.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "economy/energy/EnergyDao.hpp"
#include "economy/gacha/pity/PityCounterDao.hpp"
#include "economy/rewards/ClaimedSingleCollectRewardsDao.hpp"
#include "economy/store/StoreProductDAO.hpp"
#include "persistence/CardOwnershipDao.hpp"
#include "persistence/PlayerDeckDao.hpp"
#include "persistence/database/PersistentData.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "stages/cards/CardProgressionDao.hpp"
#include "stages/progression/ChapterProgressionDao.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

using BrannicGames::Database::TableSchema;

// The tables of a save, each made and given two sound rows before the edits.
struct Table {
  const TableSchema& (*schema)();
  const char* seedRows;  // VALUES lists for the table's columns in order
};

const Table kTables[] = {
    {&BrannicGames::Persistence::CreditsDAO::Schema, "('SoftCurrency', 500), ('HardCurrency', 50)"},
    {&Vantorel::Persistence::PlayerDeckDao::Schema, nullptr},
    {&Vantorel::Persistence::CardOwnershipDao::Schema, nullptr},
    {&Vantorel::ClaimedSingleCollectRewardsDao::Schema, nullptr},
    {&ProgressionSystem::ProgressionDao::Schema, nullptr},
    {&Vantorel::CardProgressionDao::Schema, nullptr},
    {&Vantorel::ChapterProgressionDao::Schema, nullptr},
    {&BrannicGames::Gacha::PitySystem::PityCounterDao::Schema, nullptr},
    {&Energy::EnergyDao::Schema, nullptr},
    {&Store::StoreProductDAO::Schema, nullptr},
    {&BrannicGames::PersistentData::PersistentDataDAO::Schema, nullptr},
};
constexpr size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);

class StartingCredits final : public BrannicGames::Persistence::ICreditsConfigProvider {
 public:
  std::shared_ptr<const BrannicGames::Persistence::CreditConfig> GetCreditsConfig() override {
    auto config = std::make_shared<BrannicGames::Persistence::CreditConfig>();
    config->credits = {{"SoftCurrency", 500}, {"HardCurrency", 50}};
    return config;
  }
};

// Reads the input as a stream; past its end every read gives zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string Run(size_t length) {
    std::string text;
    while (length-- > 0 && !Done()) text += static_cast<char>(Byte());
    return text;
  }
  template <class T>
  T Value() {
    unsigned char raw[sizeof(T)] = {};
    for (auto& b : raw) b = Byte();
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Bind(sqlite3_stmt* statement, int index, Bytes& bytes) {
  switch (bytes.Byte() % 5) {
    case 0:
      sqlite3_bind_null(statement, index);
      break;
    case 1:
      sqlite3_bind_int64(statement, index, bytes.Value<std::int64_t>());
      break;
    case 2:
      sqlite3_bind_double(statement, index, bytes.Value<double>());
      break;
    case 3: {
      std::string text = bytes.Run(bytes.Byte() % 32);
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      std::string blob = bytes.Run(bytes.Byte() % 32);
      sqlite3_bind_blob(statement, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A sound save with the edits applied, written by a plain connection as another program would.
void WriteEditedSave(const std::string& path, Bytes& bytes) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
  sqlite3_exec(db, "pragma synchronous = off", nullptr, nullptr, nullptr);
  for (const Table& table : kTables) {
    const TableSchema& schema = table.schema();
    sqlite3_exec(db, schema.CreateTableSql().c_str(), nullptr, nullptr, nullptr);
    if (table.seedRows) {
      const std::string insert = "insert into " + Quoted(schema.Name()) + " values " + table.seedRows;
      sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
  }
  for (int edits = 0; edits < 16 && !bytes.Done(); ++edits) {
    const TableSchema& schema = kTables[bytes.Byte() % kTableCount].schema();
    const auto& columns = schema.Columns();
    const std::string& column = columns[bytes.Byte() % columns.size()].Name;
    const bool update = bytes.Byte() % 2 == 0;
    const std::string sql = update ? "update " + Quoted(schema.Name()) + " set " + Quoted(column) + " = ? where rowid = ?"
                                   : "insert or replace into " + Quoted(schema.Name()) + " (" + Quoted(column) + ") values (?)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) continue;
    Bind(statement, 1, bytes);
    if (update) sqlite3_bind_int64(statement, 2, 1 + bytes.Byte() % 3);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
}

template <class T>
Engine::Task<std::vector<T>> ReadAll(BrannicGames::Database::SQLDatabase& db) {
  return db.GetTable<T>();
}

// Where the save lives: a folder in memory where the system has one, as the game flushes every
// commit to disk and a run on a real disk would spend its time waiting for it. Made for each run
// and removed after it, so nothing is left behind however the fuzzer ends.
std::filesystem::path SaveFolder() {
  static const std::filesystem::path parent = [] {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                            : Vantorel::Fuzz::ScratchFolder();
  }();
  return parent / ("vantorel-save-rows-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  // Each frame below waits for the database's writer, so the reads finish within the frames
  // stepped however fast they are stepped.
  BrannicGames::Database::SQLDatabase::FramesWaitForTheWriter = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = SaveFolder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "Data.db";
  Bytes bytes(data, size);
  WriteEditedSave(path.string(), bytes);

  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  {
    auto db = std::make_shared<BrannicGames::Database::SQLDatabase>("Data", path.string());
    auto credits = BrannicGames::Persistence::CreditsPersistenceManager::Create(db, std::make_shared<StartingCredits>());
    auto a = ReadAll<Vantorel::Persistence::PlayerDeckDao>(*db);
    auto b = ReadAll<Vantorel::Persistence::CardOwnershipDao>(*db);
    auto c = ReadAll<Vantorel::ClaimedSingleCollectRewardsDao>(*db);
    auto d = ReadAll<ProgressionSystem::ProgressionDao>(*db);
    auto e = ReadAll<Vantorel::CardProgressionDao>(*db);
    auto f = ReadAll<Vantorel::ChapterProgressionDao>(*db);
    auto g = ReadAll<BrannicGames::Gacha::PitySystem::PityCounterDao>(*db);
    auto h = ReadAll<Energy::EnergyDao>(*db);
    auto i = ReadAll<Store::StoreProductDAO>(*db);
    auto j = ReadAll<BrannicGames::PersistentData::PersistentDataDAO>(*db);
    for (int frame = 0; frame < 64 && !j.IsCompleted(); ++frame) {
      clock.Advance(1.0 / 60.0);
      loop.Step(1.0 / 60.0);
    }
    if (!credits.IsCompleted() || !j.IsCompleted()) std::abort();  // a read that never ends
    if (!credits.IsFaulted()) {
      auto manager = credits.GetResult();
      for (const std::string& name : manager->CreditsKeys()) {
        const double balance = manager->GetCredit(name);
        if (!std::isfinite(balance) || balance < 0.0) std::abort();  // a balance the game cannot have made
      }
    }
    // Failed reads are expected (a table the edits made unusable); they are looked at, so
    // none is reported as unobserved.
    auto observe = [](const auto&... tasks) { ((void)tasks.Exception(), ...); };
    observe(credits, a, b, c, d, e, f, g, h, i, j);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
