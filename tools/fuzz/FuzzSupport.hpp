#pragma once

// What every fuzz target shares: a quiet log, the game's content types, and a scratch folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Vantorel::Fuzz {

// The input as text, byte for byte (embedded NULs included).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Log lines are expected for almost every input; writing them to stderr would drown the
// fuzzer's own output and slow every run down.
void SilenceLog();

// The content types the executable registers at start-up, so that assets read their typed fields
// as they do in the game.
void RegisterGameContentTypes();

// A fresh empty folder of this process, removed at exit.
const std::filesystem::path& ScratchFolder();

}  // namespace Vantorel::Fuzz
