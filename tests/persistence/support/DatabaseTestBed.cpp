/*
 * Sets up and takes down the folder, database and frame loop that the persistence tests share.
 */
#include "tests/persistence/support/DatabaseTestBed.hpp"

#include "platform/storage/StoragePaths.hpp"

namespace Vantorel::Testing::Persistence {

DatabaseTestBed::DatabaseTestBed() { Engine::StoragePaths::SetPersistentDataPath(folder_.Path()); }

DatabaseTestBed::~DatabaseTestBed() {
  // Closes the database while its folder is still the persistent-data folder.
  database_.reset();
  Engine::StoragePaths::ResetPersistentDataPath();
}

BrannicGames::Database::SQLDatabase& DatabaseTestBed::Database() {
  // Opened on first use, so a test can prepare the file beforehand.
  if (!database_) database_ = std::make_unique<BrannicGames::Database::SQLDatabase>("Data", DbPath());
  return *database_;
}

void DatabaseTestBed::Drain(int maxFrames) {
  if (host_.StepUntil([&] { return Database().QueuedRequestCount() == 0; }, maxFrames) < 0)
    throw std::runtime_error("the queue did not drain in time");
}

}  // namespace Vantorel::Testing::Persistence
