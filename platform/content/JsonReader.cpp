/*
 * Puts size and depth limits in front of nlohmann::json. ReadFile refuses a file by its reported
 * size before loading it, then passes the text to Parse, which runs CheckLimits before the parser
 * builds anything. Parser errors are rethrown as ContentException, the type the limit checks throw
 * too.
 */
#include "platform/content/JsonReader.hpp"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"

namespace Engine {
namespace {

// Deepest nesting of arrays and objects, found before parsing so that a hostile file cannot
// build a deep tree at all.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    // Brackets inside strings must not count: {"a": "[["} has depth 1. The escape flag keeps \"
    // from ending the string early.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
      // The scan ends at the first bracket past the limit, so the result is then only a lower
      // bound: with stopAbove 2, "[[[[" returns 3.
      if (deepest > stopAbove) return deepest;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

void JsonReader::CheckLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    throw ContentException("larger than " + std::to_string(limits.maxBytes) + " bytes");
  }
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    throw ContentException("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  }
}

nlohmann::json JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
  CheckLimits(text, limits);
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& error) {
    throw ContentException(error.what());
  }
}

nlohmann::json JsonReader::ReadFile(const std::filesystem::path& path, const JsonLimits& limits) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  if (error) throw ContentException("cannot be read: " + error.message());
  if (size > limits.maxBytes) throw ContentException("larger than " + std::to_string(limits.maxBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentException("cannot be opened");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Parse checks the size again, this time of the text really read, which matters if the file grew
  // after file_size.
  return Parse(buffer.str(), limits);
}

}  // namespace Engine
