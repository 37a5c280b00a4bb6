#pragma once

#include <cstdint>

#include "persistence/database/IDatabase.hpp"
#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"
#include "services/privacy/ConsentStatus.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// The stored GDPR answer: at most one row, the one with Id 0, replaced by every write.
struct UserConsentDao {
  static constexpr int32_t defaultEntryId = 0;

  int32_t Id = defaultEntryId;
  int32_t UserConsent = static_cast<int32_t>(ConsentStatus::NotAnswered);

  static const Database::TableSchema& Schema();

  // The row's answer; NotAnswered without the row. Fails with the database's error.
  static Engine::Task<ConsentStatus> GetCurrentConsentStatus(Database::IDatabase& database);
  // Queues the write of the row and returns at once.
  static void SetConsentStatus(Database::IDatabase& database, ConsentStatus newConsent);
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
