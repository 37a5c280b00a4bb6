#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Sdk {

// The body the remote-configuration server answers: one JSON object whose members are the keys.
// A value that is an object or an array is kept as its JSON text, a string as its text without
// quotes, any other value as its JSON text ("12", "true", "null").
class RemoteConfigAnswer {
 public:
  RemoteConfigAnswer() = delete;

  static constexpr std::size_t MaxBytes = std::size_t{1024} * 1024;
  static constexpr int MaxDepth = 64;

  // Throws std::invalid_argument with a one-line reason for a body that is too large, nested too
  // deep, not JSON or not an object: such an answer is rejected whole.
  static std::map<std::string, std::string> Parse(std::string_view body);
};

}  // namespace Engine::Sdk
