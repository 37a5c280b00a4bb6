#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Bounds for JSON that comes from files: content, bundles, saves and downloads alike.
struct JsonLimits {
  std::size_t maxBytes = std::size_t{4} * 1024 * 1024;
  int maxDepth = 64;
};

// Parses JSON within limits. Failures throw ContentException with a one-line reason.
class JsonReader {
 public:
  JsonReader() = delete;
  static nlohmann::json Parse(std::string_view text, const JsonLimits& limits = {});
  // The limits alone, for JSON text found inside other JSON (a string member holding a document
  // of its own) that its reader parses into a JSON type of its choice.
  static void CheckLimits(std::string_view text, const JsonLimits& limits = {});
  // Checks the file's size before reading it.
  static nlohmann::json ReadFile(const std::filesystem::path& path, const JsonLimits& limits = {});
};

}  // namespace Engine
