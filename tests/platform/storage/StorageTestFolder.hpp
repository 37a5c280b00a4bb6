/*
 * Gives a storage test a directory that exists as long as the object and is deleted with its
 * contents, even when an assertion leaves the test early.
 */
#pragma once

// A fresh folder under the system temp folder for one test, removed afterwards.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace Vantorel::Testing::Storage {

class StorageTestFolder {
 public:
  StorageTestFolder() {
    // The counter separates folders within one process, the process id separates test programs
    // running in parallel, and the time stamp guards against leftovers under a reused id.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("vantorel-storage-test-" + std::to_string(::getpid()) + "-" +
             std::to_string(counter.fetch_add(1)) + "-" + std::to_string(stamp));
    std::filesystem::create_directories(path_);
  }
  ~StorageTestFolder() {
    // The overload with an error code does not report failures by throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, perhaps while the other object still uses
  // it.
  StorageTestFolder(const StorageTestFolder&) = delete;
  StorageTestFolder& operator=(const StorageTestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Vantorel::Testing::Storage
