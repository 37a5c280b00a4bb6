#pragma once

#include <cstdint>
#include <vector>

#include "persistence/database/requests/file/FileRequest.hpp"

namespace BrannicGames::Database::Requests::File {

// The whole database file; empty when there is no file.
class ReadBytesRequest final : public FileRequest<std::vector<std::uint8_t>> {
 public:
  explicit ReadBytesRequest(IDatabaseConnection& database) : FileRequest(database) {}

 protected:
  std::vector<std::uint8_t> RunOnFile(const std::string& path) override;
};

}  // namespace BrannicGames::Database::Requests::File
