#include "persistence/database/requests/write/WriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

std::string FormatWriteError(const std::string& errorTemplate, const std::string& typeName, const std::string& message) {
  std::string text;
  text.reserve(errorTemplate.size() + typeName.size() + message.size());
  for (size_t i = 0; i < errorTemplate.size(); ++i) {
    if (errorTemplate.compare(i, 3, "{0}") == 0) {
      text += typeName;
      i += 2;
    } else if (errorTemplate.compare(i, 3, "{1}") == 0) {
      text += message;
      i += 2;
    } else {
      text += errorTemplate[i];
    }
  }
  return text;
}

}  // namespace BrannicGames::Database::Requests::Write
