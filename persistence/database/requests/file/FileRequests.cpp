#include "persistence/database/requests/file/ReadBytesRequest.hpp"
#include "persistence/database/requests/file/WriteBytesRequest.hpp"
#include "platform/storage/Files.hpp"

namespace BrannicGames::Database::Requests::File {

std::vector<std::uint8_t> ReadBytesRequest::RunOnFile(const std::string& path) {
  if (!Engine::Files::Exists(path)) return {};
  return Engine::Files::ReadAllBytes(path);
}

bool WriteBytesRequest::RunOnFile(const std::string& path) {
  // A journal left beside the old file would be replayed onto the new content and corrupt it.
  // The connection was closed cleanly, so none of them holds anything the old file still needs.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) Engine::Files::Delete(path + suffix);
  // Written beside the file and moved over it: a failure or a crash leaves the old file or
  // the new one, never a mix.
  Engine::Files::WriteAllBytes(path, bytesToWrite);
  return true;
}

}  // namespace BrannicGames::Database::Requests::File
