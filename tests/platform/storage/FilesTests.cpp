/*
 * Exercises Files against a real folder: text and byte round trips, whole-file replacement,
 * deletion, listing by pattern and copying. Each test that touches the disk builds its own
 * StorageTestFolder, so the tests share no files and can run in any order. Failures are expected
 * as IOException, and the helpers turn listings and exceptions into plain strings, so that a test
 * can compare names and look for the path inside a message.
 */
#include "platform/storage/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/IOException.hpp"
#include "tests/platform/storage/StorageTestFolder.hpp"

namespace {

namespace fs = std::filesystem;
using Engine::Files;
using Engine::IOException;
using Vantorel::Testing::Storage::StorageTestFolder;

// Lists the entries of a folder, subfolders included, by bare name. directory_iterator gives them
// in no specified order, so they are sorted to make comparisons stable.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the order it is given, unlike NamesIn, so that the listing tests also check the order
// ListFiles returns.
std::vector<std::string> FileNames(const std::vector<fs::path>& paths) {
  std::vector<std::string> names;
  for (const auto& path : paths) names.push_back(path.filename().string());
  return names;
}

// Runs the function and returns the text of the IOException it throws, or an empty string when it
// throws nothing. Callers search the result for a path, so a missing exception fails the test as
// well. Exceptions of other types pass through.
template <class Function>
std::string IOErrorOf(Function&& function) {
  try {
    function();
  } catch (const IOException& error) {
    return error.what();
  }
  return "";
}

TEST(Files, WriteAndReadText) {
  StorageTestFolder folder;
  const fs::path file = folder / "save.json";
  EXPECT_FALSE(Files::Exists(file));
  Files::WriteAllText(file, "{\"a\": 1}");
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(Files::ReadAllText(file), "{\"a\": 1}");
  Files::WriteAllText(file, "second");
  EXPECT_EQ(Files::ReadAllText(file), "second");
  // Writing an empty text must still replace the old content, leaving a file of zero bytes.
  Files::WriteAllText(file, "");
  EXPECT_EQ(Files::ReadAllText(file), "");
  EXPECT_EQ(Files::Size(file), 0U);
}

TEST(Files, AtomicWriteLeavesNoTempFiles) {
  StorageTestFolder folder;
  // Each round replaces the file with a longer one; the last has i = 19 and so 1000 + 19 = 1019
  // characters.
  for (int i = 0; i < 20; ++i) Files::WriteAllText(folder / "prefs.json", std::string(1000 + i, 'x'));
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"prefs.json"}));
  EXPECT_EQ(Files::ReadAllText(folder / "prefs.json").size(), 1019U);
}

TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNoTemp) {
  StorageTestFolder folder;
  // A folder already holds the target name, so the write cannot put its file there. The listing
  // below must then show the folder alone, with no temporary file beside it.
  fs::create_directories(folder / "target");
  const std::string message = IOErrorOf([&] { Files::WriteAllText(folder / "target", "x"); });
  EXPECT_NE(message.find((folder / "target").string()), std::string::npos) << message;
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"target"}));
}

TEST(Files, BytesRoundTrip) {
  StorageTestFolder folder;
  // Zero bytes, values above 127 and the line-ending bytes 10 and 13 are the ones that text
  // handling would cut short or change.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 128, 10, 13};
  Files::WriteAllBytes(folder / "data.bin", bytes);
  EXPECT_EQ(Files::ReadAllBytes(folder / "data.bin"), bytes);
  EXPECT_EQ(Files::Size(folder / "data.bin"), bytes.size());
}

TEST(Files, ReadAllTextDropsAUtf8ByteOrderMark) {
  StorageTestFolder folder;
  // The mark takes 3 bytes and the word 5. Writing keeps all 8; reading as text is what strips the
  // first 3.
  Files::WriteAllText(folder / "bom.txt", "\xEF\xBB\xBFhello");
  EXPECT_EQ(Files::ReadAllText(folder / "bom.txt"), "hello");
  EXPECT_EQ(Files::ReadAllBytes(folder / "bom.txt").size(), 8U);
}

TEST(Files, FailuresThrowWithThePath) {
  StorageTestFolder folder;
  const fs::path missing = folder / "missing.txt";
  std::string message = IOErrorOf([&] { Files::ReadAllText(missing); });
  EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
  message = IOErrorOf([&] { Files::ReadAllBytes(missing); });
  EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
  // Writing does not create missing parent folders, so this fails, and the message must contain
  // the path the caller asked for.
  const fs::path noFolder = folder / "no" / "such" / "file.txt";
  message = IOErrorOf([&] { Files::WriteAllText(noFolder, "x"); });
  EXPECT_NE(message.find(noFolder.string()), std::string::npos) << message;
  EXPECT_THROW(Files::ListFiles(folder / "nope"), IOException);
  EXPECT_THROW(Files::Size(missing), IOException);
  EXPECT_TRUE((std::is_base_of_v<std::runtime_error, IOException>));
}

TEST(Files, DeleteFile) {
  StorageTestFolder folder;
  Files::WriteAllText(folder / "a.txt", "a");
  Files::Delete(folder / "a.txt");
  EXPECT_FALSE(Files::Exists(folder / "a.txt"));
  EXPECT_NO_THROW(Files::Delete(folder / "a.txt")) << "a missing file is no error";
  // Delete is for files: an existing folder is refused, even an empty one.
  fs::create_directories(folder / "sub");
  EXPECT_THROW(Files::Delete(folder / "sub"), IOException);
}

TEST(Files, ListFilesMatchingAPattern) {
  StorageTestFolder folder;
  // Names chosen around the pattern *.db: db lacks the dot, and x.db.bak has the ending in the
  // middle.
  for (const char* name : {"b.db", "a.db", "c.txt", "db", "x.db.bak"}) Files::WriteAllText(folder / name, name);
  // Matches *.db by name, yet must be absent from ListFiles because it is a folder;
  // ListDirectories reports it instead.
  fs::create_directories(folder / "folder.db");
  EXPECT_EQ(FileNames(Files::ListFiles(folder.Path(), "*.db")), (std::vector<std::string>{"a.db", "b.db"}));
  EXPECT_EQ(FileNames(Files::ListFiles(folder.Path())),
            (std::vector<std::string>{"a.db", "b.db", "c.txt", "db", "x.db.bak"}));
  EXPECT_EQ(FileNames(Files::ListFiles(folder.Path(), "?.db")), (std::vector<std::string>{"a.db", "b.db"}));
  EXPECT_EQ(Files::ListFiles(folder.Path(), "*.db")[0], folder / "a.db") << "full paths";
  EXPECT_EQ(FileNames(Files::ListDirectories(folder.Path())), (std::vector<std::string>{"folder.db"}));
  EXPECT_TRUE(Files::ListDirectories(folder.Path(), "snap*").empty());
}

TEST(Files, PatternMatching) {
  struct Row {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A pattern must cover the whole name, and case counts. A star may stand for no characters, as
  // in .db against *.db, while a question mark takes exactly one, so ac fails a?c. aXbX fails
  // a*b*c because nothing is left for the final c.
  const Row rows[] = {
      {"a.db", "*.db", true},     {"a.db", "*", true},         {".db", "*.db", true},
      {"a.dbx", "*.db", false},   {"a.db", "a.db", true},      {"A.db", "a.db", false},
      {"abc", "a?c", true},       {"ac", "a?c", false},        {"snap_1", "snap_*", true},
      {"aXbXc", "a*b*c", true},   {"aXbX", "a*b*c", false},    {"", "*", true},
      {"", "?", false},           {"x", "", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Files::MatchesPattern(row.name, row.pattern), row.matches) << row.name << " ~ " << row.pattern;
  }
}

TEST(Files, CreateAndDeleteFoldersRecursively) {
  StorageTestFolder folder;
  const fs::path deep = folder / "a" / "b" / "c";
  Files::CreateDirectory(deep);
  EXPECT_TRUE(Files::DirectoryExists(deep));
  // Creating a folder that already exists is no error, so callers need no check first.
  EXPECT_NO_THROW(Files::CreateDirectory(deep));
  Files::WriteAllText(deep / "f.txt", "x");
  Files::DeleteDirectory(folder / "a");
  EXPECT_FALSE(Files::DirectoryExists(folder / "a"));
  EXPECT_NO_THROW(Files::DeleteDirectory(folder / "a"));
  // A plain file under the wanted name is different: the folder cannot be made there, so the call
  // throws.
  Files::WriteAllText(folder / "file", "x");
  EXPECT_THROW(Files::CreateDirectory(folder / "file"), IOException);
}

TEST(Files, CopyWithoutOverwriteFailsWhenTheTargetExists) {
  StorageTestFolder folder;
  Files::WriteAllText(folder / "source.txt", "new");
  Files::WriteAllText(folder / "target.txt", "old");
  const std::string message = IOErrorOf([&] { Files::Copy(folder / "source.txt", folder / "target.txt", false); });
  EXPECT_NE(message.find((folder / "target.txt").string()), std::string::npos) << message;
  // The refused copy must not have touched the target.
  EXPECT_EQ(Files::ReadAllText(folder / "target.txt"), "old");

  Files::Copy(folder / "source.txt", folder / "target.txt", true);
  EXPECT_EQ(Files::ReadAllText(folder / "target.txt"), "new");
  Files::Copy(folder / "source.txt", folder / "fresh.txt", false);
  EXPECT_EQ(Files::ReadAllText(folder / "fresh.txt"), "new");
  EXPECT_THROW(Files::Copy(folder / "missing.txt", folder / "x.txt", true), IOException);
}

TEST(Files, CopyFolderRecursively) {
  StorageTestFolder folder;
  Files::CreateDirectory(folder / "src" / "inner");
  Files::WriteAllText(folder / "src" / "a.txt", "a");
  Files::WriteAllText(folder / "src" / "inner" / "b.txt", "b");
  Files::CopyDirectory(folder / "src", folder / "dst", false);
  EXPECT_EQ(Files::ReadAllText(folder / "dst" / "a.txt"), "a");
  EXPECT_EQ(Files::ReadAllText(folder / "dst" / "inner" / "b.txt"), "b");
  // The target now holds a.txt, so a second copy without overwrite is refused.
  EXPECT_THROW(Files::CopyDirectory(folder / "src", folder / "dst", false), IOException);
  // Changing the source first lets the check below tell a real overwrite from a copy that skipped
  // existing files.
  Files::WriteAllText(folder / "src" / "a.txt", "a2");
  Files::CopyDirectory(folder / "src", folder / "dst", true);
  EXPECT_EQ(Files::ReadAllText(folder / "dst" / "a.txt"), "a2");
  EXPECT_THROW(Files::CopyDirectory(folder / "nope", folder / "dst2", true), IOException);
}

}  // namespace
