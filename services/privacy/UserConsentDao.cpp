/*
 * Maps the single stored answer to a database row and back. Reading looks the row up by its fixed
 * key and turns its absence into NotAnswered; writing reuses that key.
 */
#include "services/privacy/UserConsentDao.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

const Database::TableSchema& UserConsentDao::Schema() {
  // Built once, at the first call, so the returned reference stays valid for later callers.
  static const Database::TableSchema schema = [] {
    Database::SchemaBuilder<UserConsentDao> builder("UserConsentDao");
    builder.PrimaryKey("Id", &UserConsentDao::Id).Column("UserConsent", &UserConsentDao::UserConsent);
    return builder.Build();
  }();
  return schema;
}

Engine::Task<ConsentStatus> UserConsentDao::GetCurrentConsentStatus(Database::IDatabase& database) {
  auto read = database.GetObjectOrDefault<UserConsentDao>("Id", Database::SqlValue(defaultEntryId));
  std::optional<UserConsentDao> row = co_await read;
  if (!row) co_return ConsentStatus::NotAnswered;
  co_return static_cast<ConsentStatus>(row->UserConsent);
}

void UserConsentDao::SetConsentStatus(Database::IDatabase& database, ConsentStatus newConsent) {
  database.InsertData(UserConsentDao{defaultEntryId, static_cast<int32_t>(newConsent)});
}

}  // namespace BrannicGames::PrivacyPolicy::Providers
