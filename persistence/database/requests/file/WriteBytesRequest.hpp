#pragma once

#include <cstdint>
#include <vector>

#include "persistence/database/requests/file/FileRequest.hpp"

namespace BrannicGames::Database::Requests::File {

// Replaces the whole database file by the given bytes; true.
class WriteBytesRequest final : public FileRequest<bool> {
 public:
  WriteBytesRequest(IDatabaseConnection& database, std::vector<std::uint8_t> bytesToWrite)
      : FileRequest(database), bytesToWrite(std::move(bytesToWrite)) {}

 protected:
  bool RunOnFile(const std::string& path) override;

 private:
  std::vector<std::uint8_t> bytesToWrite;
};

}  // namespace BrannicGames::Database::Requests::File
