/*
 * Tests how StoragePaths picks the persistent data and streaming assets folders: from an explicit
 * setting, the command line, or a default built from environment variables and the folder name in
 * AppInfo. All of these are process-wide, so the fixture resets them after each test and
 * ScopedEnvironment puts variables back. Setting a path touches no disk; the folder is created, or
 * the failure thrown, when the path is read.
 */
#include "platform/storage/StoragePaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/AppInfo.hpp"
#include "tests/platform/storage/StorageTestFolder.hpp"

namespace {

namespace fs = std::filesystem;
using Engine::StoragePaths;
using Vantorel::Testing::Storage::StorageTestFolder;

class StoragePathsTest : public ::testing::Test {
 protected:
  // The defaults depend on AppInfo as well as on the two paths, so all three are reset to keep one
  // test from changing the next.
  void TearDown() override {
    Engine::AppInfo::Reset();
    StoragePaths::ResetPersistentDataPath();
    StoragePaths::ResetStreamingAssetsPath();
  }
};

// Sets an environment variable for the scope of a test.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. The old value is copied into a string first, because the
  // pointer from getenv may stop being valid once the variable is changed.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = std::string(old);
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An empty optional means that the variable did not exist, which is not the same as an empty
  // value, so it is unset again rather than set to "".
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Held as a pointer and used again in the destructor, so the name must outlive the object; the
  // tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(StoragePathsTest, PersistentDataFolderIsASettingCreatedOnUse) {
  StorageTestFolder temp;
  const fs::path folder = temp / "data" / "nested";
  const auto before = StoragePaths::Generation();
  StoragePaths::SetPersistentDataPath(folder);
  // The counter grows with each change of the path, which lets users of the path notice that it
  // moved.
  EXPECT_GT(StoragePaths::Generation(), before);
  EXPECT_FALSE(fs::exists(folder)) << "not created before it is used";
  // This call is what creates the folder, both missing levels of it.
  EXPECT_EQ(StoragePaths::PersistentDataPath(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(StoragePathsTest, DefaultFollowsXdgDataHomeThenHome) {
  Engine::AppInfo game;
  game.dataFolderName = "vantorel";
  Engine::AppInfo::Set(game);
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", "/srv/xdg");
    EXPECT_EQ(StoragePaths::DefaultPersistentDataPath(), fs::path("/srv/xdg/vantorel"));
  }
  {
    // The XDG rules ask for an absolute path, so a relative value is treated as unset and HOME
    // decides.
    ScopedEnvironment xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnvironment home("HOME", "/home/player");
    EXPECT_EQ(StoragePaths::DefaultPersistentDataPath(), fs::path("/home/player/.local/share/vantorel"));
  }
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", "/home/player");
    EXPECT_EQ(StoragePaths::DefaultPersistentDataPath(), fs::path("/home/player/.local/share/vantorel"));
  }
  // Without an application's own folder name the engine uses a neutral one.
  Engine::AppInfo::Reset();
  ScopedEnvironment xdg("XDG_DATA_HOME", "/srv/xdg");
  EXPECT_EQ(StoragePaths::DefaultPersistentDataPath(), fs::path("/srv/xdg/application"));
}

TEST(AppInfo, DataFolderNameMustBeAPlainFolderName) {
  // The name is appended to a base folder, so it must be exactly one path component. An empty name
  // or a dot would mean the base itself, and the others contain a separator or climb out of it.
  // The backslash is refused even though it is an ordinary character on Linux.
  for (const char* name : {"", ".", "..", "a/b", "../up", "a\\b"}) {
    Engine::AppInfo info;
    info.dataFolderName = name;
    EXPECT_THROW(Engine::AppInfo::Set(info), std::invalid_argument) << name;
  }
  // A refused Set leaves the current information as it was, here the neutral default.
  EXPECT_EQ(Engine::AppInfo::Current().dataFolderName, "application");
}

TEST_F(StoragePathsTest, CommandLineDataDir) {
  StorageTestFolder temp;
  const std::string folder = (temp / "from-args").string();
  // Kept in a variable because the string_view in equalsForm refers to it and does not own the
  // text.
  const std::string joined = "--data-dir=" + folder;
  // The option and its value are separate arguments here, and the unrelated flag before them is
  // skipped.
  const char* argv[] = {"vantorel", "--headless", "--data-dir", folder.c_str()};
  EXPECT_TRUE(StoragePaths::ApplyCommandLine(4, argv));
  EXPECT_EQ(StoragePaths::PersistentDataPath(), fs::path(folder));

  StoragePaths::ResetPersistentDataPath();
  const std::vector<std::string_view> equalsForm = {"--verbose", joined};
  EXPECT_TRUE(StoragePaths::ApplyCommandLine(equalsForm));
  EXPECT_EQ(StoragePaths::PersistentDataPath(), fs::path(folder));

  // Without the option the result is false, which is no error. The option with no value, in either
  // form, throws instead.
  const std::vector<std::string_view> none = {"--headless"};
  EXPECT_FALSE(StoragePaths::ApplyCommandLine(none));
  const std::vector<std::string_view> missing = {"--data-dir"};
  EXPECT_THROW(StoragePaths::ApplyCommandLine(missing), std::invalid_argument);
  const std::vector<std::string_view> empty = {"--data-dir="};
  EXPECT_THROW(StoragePaths::ApplyCommandLine(empty), std::invalid_argument);
}

TEST_F(StoragePathsTest, StreamingAssetsDefaultAndOverride) {
  EXPECT_EQ(StoragePaths::StreamingAssetsPath(), Engine::StoragePaths::DefaultStreamingAssetsPath());
  StoragePaths::SetStreamingAssetsPath("/opt/content");
  EXPECT_EQ(StoragePaths::StreamingAssetsPath(), fs::path("/opt/content"));
  StoragePaths::ResetStreamingAssetsPath();
  EXPECT_EQ(StoragePaths::StreamingAssetsPath(), Engine::StoragePaths::DefaultStreamingAssetsPath());
}

TEST_F(StoragePathsTest, UncreatableFolderThrowsWithThePath) {
  StorageTestFolder temp;
  std::ofstream(temp / "file") << "x";
  // Does not throw, although a plain file stands where a folder is needed; the error comes with
  // the first read of the path.
  StoragePaths::SetPersistentDataPath(temp / "file" / "data");
  try {
    StoragePaths::PersistentDataPath();
    FAIL() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find((temp / "file" / "data").string()), std::string::npos);
  }
}

}  // namespace
