#pragma once

#include <string>
#include <vector>

#include "economy/credits/persistence/CreditsDAO.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Persistence {

// The balance table in memory, written through to one database row per credit.
class ICreditsPersistenceManager {
 public:
  virtual ~ICreditsPersistenceManager() = default;

  virtual std::vector<std::string> CreditsKeys() const = 0;
  virtual bool ContainsCredit(const std::string& creditName) const = 0;
  virtual void SetCredit(const std::string& creditName, double value) = 0;
  virtual double GetCredit(const std::string& creditName) const = 0;
  virtual Engine::Task<void> Reset() = 0;
  // Sets every balance, in order, and queues all their rows as one database write, so that the
  // balances of one operation are stored together or not at all. When queueing fails nothing
  // changes and the error reaches the caller.
  virtual void SetCredits(const std::vector<CreditsDAO>& balances) = 0;
};

}  // namespace BrannicGames::Persistence
