#pragma once

#include <exception>
#include <string>

namespace BrannicGames::Database::Requests::Write {

// A write as a batch sees it: rows it can put into a transaction the batch holds open, and an
// outcome the batch hands back to it once that transaction has ended.
class IWriteRequest {
 public:
  virtual ~IWriteRequest() = default;

  virtual const std::string& TableName() const = 0;
  // Makes the table when needed and writes the rows, inside the caller's open transaction;
  // throws as the connection does.
  virtual void WriteRows() = 0;
  // Completes the request as its batch ended: written, given up on a busy file (no failure),
  // or failed with the batch's error. The batch has logged the failure already.
  virtual void CompleteInBatch(bool written, std::exception_ptr failure) = 0;
};

}  // namespace BrannicGames::Database::Requests::Write
