/*
 * Tests the Preferences key-value store through its static interface and through the JSON file
 * behind it. The fixture points the persistent data path at a fresh folder for each test, and
 * Reload stands in for an app restart, so a value read after it must have come from disk. The
 * tests cover typed values, immediate writes, and files or folders that cannot be used. In those
 * last cases the store must log an error and behave as if the key were absent, not throw.
 */
#include "platform/storage/Preferences.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/platform/storage/StorageTestFolder.hpp"

namespace {

namespace fs = std::filesystem;
using Engine::Files;
using Engine::LogType;
using Engine::Preferences;
using Engine::ScopedLogCapture;
using Engine::StoragePaths;
using Vantorel::Testing::Storage::StorageTestFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  // The store outlives a single test. Pointing it at a new folder makes it drop what an earlier
  // test left in memory, since it reloads when the data folder changes.
  void SetUp() override { StoragePaths::SetPersistentDataPath(folder_.Path()); }
  // Runs before folder_ is destroyed, so the store no longer points at the folder when that is
  // deleted.
  void TearDown() override { StoragePaths::ResetPersistentDataPath(); }

  fs::path File() const { return folder_ / "preferences.json"; }

  // Writes the file by hand and restarts the store, as a new run of the app would.
  void RestartWithFile(const std::string& contents) {
    Files::WriteAllText(File(), contents);
    Preferences::Reload();
  }

  StorageTestFolder folder_;
};

TEST_F(PreferencesTest, DisplayName) { EXPECT_EQ(Preferences::DisplayName(), "Preferences"); }

TEST_F(PreferencesTest, MissingKeysGiveTheDefaults) {
  EXPECT_FALSE(Preferences::HasKey("nothing"));
  EXPECT_EQ(Preferences::GetString("nothing"), "");
  EXPECT_EQ(Preferences::GetString("nothing", "fallback"), "fallback");
  EXPECT_EQ(Preferences::GetInt("nothing"), 0);
  EXPECT_EQ(Preferences::GetInt("nothing", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("nothing"), 0.0f);
  EXPECT_EQ(Preferences::GetFloat("nothing", 1.5f), 1.5f);
  EXPECT_FALSE(fs::exists(File())) << "reading writes nothing";
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  ScopedLogCapture capture;
  Preferences::SetString("qv_creation_date", "20240131");
  Preferences::SetInt("QVFirebaseNotFirstSession", 1);
  Preferences::SetFloat("volume", 0.1f);
  // The lowest 32-bit int. It is written as a subtraction because 2147483648 does not fit an int,
  // so negating that literal would give a wider type.
  Preferences::SetInt("negative", -2147483647 - 1);
  Preferences::SetString("unicode \xC3\xA9", "caf\xC3\xA9 \xF0\x9F\x8E\xAE \"quoted\"\n");
  EXPECT_TRUE(fs::exists(File()));

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("qv_creation_date"), "20240131");
  EXPECT_EQ(Preferences::GetInt("QVFirebaseNotFirstSession"), 1);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetString("unicode \xC3\xA9"), "caf\xC3\xA9 \xF0\x9F\x8E\xAE \"quoted\"\n");
  EXPECT_TRUE(Preferences::HasKey("volume"));
  // The capture has been open since before the first write, so this covers errors from saving as
  // well as from loading.
  EXPECT_EQ(capture->Count(LogType::Error), 0U);
}

TEST_F(PreferencesTest, SpecialFloatsSurviveARestart) {
  // JSON has no number literal for NaN or infinity, so these two cannot be stored as ordinary JSON
  // numbers.
  Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetFloat("inf", std::numeric_limits<float>::infinity());
  // Rounds to the smallest positive float, a subnormal; a reader that flushes such values would
  // return 0.
  Preferences::SetFloat("tiny", 1e-45f);
  Preferences::SetFloat("third", 1.0f / 3.0f);
  Preferences::Reload();
  // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_EQ(Preferences::GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Preferences::GetFloat("tiny"), 1e-45f);
  EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3.0f);
}

TEST_F(PreferencesTest, EachValueKeepsItsType) {
  Preferences::SetInt("count", 5);
  Preferences::SetString("name", "5");
  Preferences::SetFloat("ratio", 5.0f);
  // The first pass reads the values as set in memory, the second reads them after a reload from
  // the file, so the types must be kept in both. A getter of another type converts nothing and
  // returns its default: the text "5" is not the int 5.
  for (int restart = 0; restart < 2; ++restart) {
    EXPECT_EQ(Preferences::GetString("count", "default"), "default");
    EXPECT_EQ(Preferences::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetInt("ratio", -1), -1);
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    Preferences::Reload();
  }
  // Setting a key again with another type replaces both value and type, so the old int is gone.
  Preferences::SetString("count", "now text");
  EXPECT_EQ(Preferences::GetString("count"), "now text");
  EXPECT_EQ(Preferences::GetInt("count", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
  Preferences::SetString("a", "1");
  Preferences::SetInt("b", 2);
  Preferences::SetFloat("c", 3.0f);
  Preferences::DeleteKey("a");
  Preferences::DeleteKey("never there");
  EXPECT_FALSE(Preferences::HasKey("a"));
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));

  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  // Nothing is pending after DeleteAll, so this checks that an extra Save is harmless.
  Preferences::Save();
}

TEST_F(PreferencesTest, EveryChangeIsWrittenAtOnceAndAtomically) {
  Preferences::SetInt("x", 1);
  // Reads the file directly, with no Save or Reload before it, to prove that SetInt alone reached
  // the disk.
  const auto json = nlohmann::json::parse(Files::ReadAllText(File()));
  EXPECT_EQ(json["values"]["x"]["type"], "int");
  EXPECT_EQ(json["values"]["x"]["value"], 1);
  Preferences::SetFloat("volume", 0.65f);
  // 0.65f widened to double is about 0.649999976, which differs from the double 0.65. The
  // comparison holds because the file has the short text 0.65 and not the widened digits.
  EXPECT_EQ(nlohmann::json::parse(Files::ReadAllText(File()))["values"]["volume"]["value"], 0.65)
      << "floats are written as their shortest text";
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) names.push_back(entry.path().filename().string());
  // A single entry means that no temporary file from the writes stayed behind.
  EXPECT_EQ(names, (std::vector<std::string>{"preferences.json"}));
}

TEST_F(PreferencesTest, ReloadsWhenTheDataFolderChanges) {
  Preferences::SetString("where", "first");
  StorageTestFolder other;
  StoragePaths::SetPersistentDataPath(other.Path());
  // No Reload is called: the store has to notice the new path by itself on the next access, or it
  // would answer from the first folder.
  EXPECT_FALSE(Preferences::HasKey("where"));
  Preferences::SetString("where", "second");
  EXPECT_EQ(Preferences::FilePath(), other / "preferences.json");
  StoragePaths::SetPersistentDataPath(folder_.Path());
  EXPECT_EQ(Preferences::GetString("where"), "first");
}

TEST_F(PreferencesTest, CorruptFileIsLoggedOnceAndReadAsEmpty) {
  const std::string garbage = "{\"values\": {\"k\": not json";
  RestartWithFile(garbage);
  // Opened after the restart on purpose. The error is expected at the first lookup, so loading is
  // lazy; if Reload read the file itself, the message would fall outside this capture and the
  // count would be 0.
  ScopedLogCapture capture;
  EXPECT_FALSE(Preferences::HasKey("k"));
  EXPECT_EQ(Preferences::GetString("k", "d"), "d");
  EXPECT_EQ(Preferences::GetInt("k", 3), 3);
  ASSERT_EQ(capture->Count(LogType::Error), 1U);
  const std::string message = capture->Messages(LogType::Error)[0];
  EXPECT_NE(message.find(File().string()), std::string::npos) << message;
  EXPECT_EQ(Files::ReadAllText(File()), garbage) << "left in place until the next write";

  // The next write replaces the corrupt file with a valid one and logs nothing more.
  Preferences::SetString("k", "fresh");
  EXPECT_EQ(capture->Count(LogType::Error), 1U);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("k"), "fresh");
  EXPECT_EQ(capture->Count(LogType::Error), 1U);
}

TEST_F(PreferencesTest, WrongShapesAreCorrupt) {
  // Each text breaks one rule: the root and "values" must be objects, and an entry must have a
  // known type and a value that fits it. 3000000000 exceeds the int maximum of 2147483647, and
  // 1e300 and -1e39 lie outside the float range of about 3.4e38. One bad entry spoils the whole
  // file, so the valid "ok" in the next to last text is not kept. An empty file counts as corrupt
  // too, unlike a missing one.
  const char* shapes[] = {
      "[]",
      "{}",
      "{\"values\": []}",
      "{\"values\": {\"k\": 5}}",
      "{\"values\": {\"k\": {\"type\": \"int\", \"value\": \"5\"}}}",
      "{\"values\": {\"k\": {\"type\": \"int\", \"value\": 3000000000}}}",
      "{\"values\": {\"k\": {\"type\": \"int\", \"value\": 1.5}}}",
      "{\"values\": {\"k\": {\"type\": \"float\", \"value\": 1e300}}}",
      "{\"values\": {\"k\": {\"type\": \"float\", \"value\": -1e39}}}",
      "{\"values\": {\"k\": {\"type\": \"bool\", \"value\": true}}}",
      "{\"values\": {\"ok\": {\"type\": \"int\", \"value\": 1}, \"k\": {\"type\": \"string\"}}}",
      "",
  };
  for (const char* shape : shapes) {
    RestartWithFile(shape);
    ScopedLogCapture capture;
    EXPECT_FALSE(Preferences::HasKey("ok")) << shape;
    EXPECT_FALSE(Preferences::HasKey("k")) << shape;
    EXPECT_EQ(capture->Count(LogType::Error), 1U) << shape;
  }
}

TEST_F(PreferencesTest, DeepNestingIsRefused) {
  // The 100 arrays sit inside 2 objects, which makes 102 levels. The brackets are balanced, so the
  // depth is what gets refused, and the message must contain the limit of 64.
  std::string deep = "{\"values\": {\"k\": ";
  for (int i = 0; i < 100; ++i) deep += "[";
  for (int i = 0; i < 100; ++i) deep += "]";
  deep += "}}";
  RestartWithFile(deep);
  ScopedLogCapture capture;
  EXPECT_FALSE(Preferences::HasKey("k"));
  ASSERT_EQ(capture->Count(LogType::Error), 1U);
  EXPECT_NE(capture->Messages(LogType::Error)[0].find("64"), std::string::npos);
}

TEST_F(PreferencesTest, OversizedFileIsLoggedAndReadAsEmpty) {
  // A valid file, but over 1 MiB.
  const std::string big = "{\"values\": {\"k\": {\"type\": \"string\", \"value\": \"" +
                          std::string(Preferences::kMaxFileBytes, 'x') + "\"}}}";
  RestartWithFile(big);
  ScopedLogCapture capture;
  EXPECT_FALSE(Preferences::HasKey("k"));
  ASSERT_EQ(capture->Count(LogType::Error), 1U);
  const std::string message = capture->Messages(LogType::Error)[0];
  EXPECT_NE(message.find(File().string()), std::string::npos) << message;
  EXPECT_NE(message.find("1 MiB"), std::string::npos) << message;
  // Refusing to read the file must not truncate or replace it.
  EXPECT_EQ(Files::Size(File()), big.size());
}

TEST_F(PreferencesTest, AChangeThatWouldPassTheLimitIsRefused) {
  ScopedLogCapture capture;
  Preferences::SetString("small", "kept");
  // The value leaves no room for the rest of the file, so the change is refused with one error.
  // The key must then be missing from memory too, or it would seem stored until the next restart,
  // and the earlier "small" must survive on disk.
  Preferences::SetString("huge", std::string(Preferences::kMaxFileBytes, 'y'));
  EXPECT_EQ(capture->Count(LogType::Error), 1U);
  EXPECT_FALSE(Preferences::HasKey("huge")) << "memory and file stay in step";
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("small"), "kept");
  EXPECT_FALSE(Preferences::HasKey("huge"));
}

TEST_F(PreferencesTest, AnUnwritableFolderIsLoggedNotThrown) {
  ScopedLogCapture capture;
  Files::WriteAllText(folder_ / "blocker", "x");
  // "blocker" is a plain file, so no folder can be created beneath it and the store has nowhere to
  // write.
  StoragePaths::SetPersistentDataPath(folder_ / "blocker" / "data");
  EXPECT_NO_THROW(Preferences::SetString("k", "v"));
  EXPECT_FALSE(Preferences::HasKey("k"));
  EXPECT_GE(capture->Count(LogType::Error), 1U);
}

// A log sink that reads the preferences (as an in-game console could) while the store reports a
// corrupt file: the store logs after releasing its lock, so this does not deadlock.
class PreferencesReadingSink : public Engine::ILogSink {
 public:
  // Called by the log while the store is still inside the lookup that reported the error, so
  // HasKey re-enters the store here.
  void Write(const Engine::LogEntry& entry) override {
    if (entry.type == LogType::Error) sawKey = Preferences::HasKey("k");
  }
  // Starts as true so that the final check proves two things: Write was called, and the key was
  // not found.
  bool sawKey = true;
};

TEST_F(PreferencesTest, ALogSinkMayReadThePreferences) {
  RestartWithFile("not json");
  ScopedLogCapture silence;
  auto sink = std::make_shared<PreferencesReadingSink>();
  Engine::Log::AddSink(sink);
  EXPECT_FALSE(Preferences::HasKey("k"));
  // Removed before the checks, so that errors logged by later tests do not reach this sink.
  Engine::Log::RemoveSink(sink);
  EXPECT_FALSE(sink->sawKey);
  // Still one error: the lookup made from inside the sink must not load and report the file a
  // second time, which would also call the sink again.
  EXPECT_EQ(silence->Count(LogType::Error), 1U);
}

}  // namespace
