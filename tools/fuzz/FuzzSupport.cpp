/*
 * Shared set-up for the fuzz targets: a quiet log, registered game types and one scratch folder
 * per process.
 */
#include "tools/fuzz/FuzzSupport.hpp"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "game/GameTypes.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::Fuzz {
namespace {

std::filesystem::path MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so afterwards the string names the created folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder under " + pattern);
  return pattern;
}

struct Scratch {
  std::filesystem::path folder = MakeScratchFolder();
  ~Scratch() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace

void SilenceLog() { Engine::Log::SetStderrEnabled(false); }

void RegisterGameContentTypes() { RegisterGameTypes(); }

const std::filesystem::path& ScratchFolder() {
  static const Scratch scratch;
  return scratch.folder;
}

}  // namespace Vantorel::Fuzz
