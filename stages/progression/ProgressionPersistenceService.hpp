#pragma once

#include <memory>

#include "persistence/database/IDatabase.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "stages/progression/IProgressionPersistenceService.hpp"

namespace ProgressionSystem {

// The progression persistence over the game's database. Keeps no cache: every load reads its
// table again. Logs nothing and catches nothing: a failed read fails the save or load that made
// it, and then nothing is written.
class ProgressionPersistenceService final : public IProgressionPersistenceService {
 public:
  // Over the provider's ordinary (not migration) database.
  static std::shared_ptr<ProgressionPersistenceService> Create(BrannicGames::Database::IDatabaseProvider& dbProvider);
  explicit ProgressionPersistenceService(std::shared_ptr<BrannicGames::Database::IDatabase> database);

 protected:
  Engine::Task<void> Save(const ProgressionTable& table, std::shared_ptr<ProgressionElement> element) override;
  Engine::Task<void> LoadElements(const ProgressionTable& table, ElementList elements) override;
  Engine::Task<void> LoadCompoundChildren(const ProgressionTable& table, CompoundList compounds) override;
  Engine::Task<void> Reset(const ProgressionTable& table) override;

 private:
  std::shared_ptr<BrannicGames::Database::IDatabase> database_;
};

}  // namespace ProgressionSystem
