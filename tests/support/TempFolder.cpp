/*
 * Makes a uniquely named temp folder and deletes it on destruction, ignoring errors.
 */
#include "tests/support/TempFolder.hpp"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace Vantorel::Testing {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("vantorel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // False means the folder already existed, so the next counter value is tried.
    if (std::filesystem::create_directories(candidate)) {
      path_ = candidate;
      break;
    }
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Vantorel::Testing
