/*
 * Checks a key-value store that answers reads at once, keeps its values as JSON text in a table
 * and writes them on later frames. The fixture builds the provider and the store on the test bed's
 * file, and the tests move time on with StepFrames or Await. A separate raw connection shows what
 * has reached the file, and a restart on the same file shows what can be read back. Refused reads
 * and writes are checked by their results, by the logged errors and by the value that stays
 * stored.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"

using BrannicGames::IPersistentData;
using BrannicGames::PersistentData;
using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::RawDatabase;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// The numbers are part of the stored form: FirstGameplayOver is written as 2, so renumbering would
// change what an existing row means.
enum class Step { FirstPlay = 0, SlideshowOver = 1, FirstGameplayOver = 2 };

struct Settings {
  int volume = 0;
  std::string language;
  std::vector<bool> toggles;
  bool operator==(const Settings&) const = default;
  // Generates the conversions to and from a JSON object with these names as keys. A field left out
  // here would not be stored, and the comparison after a restart would fail for it.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Settings, volume, language, toggles)
};

struct PersistentDataTest : ::testing::Test {
  // Also serves a second start, so the old store is released first: it was made from the provider
  // that the next statement replaces. Create is awaited, so a test begins with a finished store.
  void Start() {
    data.reset();
    provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::OnlyRegisterVersion,
                                                  false, MigrationVersions{"1.0.0", {}});
    data = bed.Await(PersistentData::Create(*provider));
  }
  // A restart: the provider and the store are made anew on the same file.
  void Restart() {
    // Gives writes still queued some frames to reach the file before the store that queued them is
    // dropped.
    bed.StepFrames(5);
    data.reset();
    provider.reset();
    Start();
  }
  // Reads through a connection of its own, so it shows what the file holds and not what the store
  // has in memory.
  Rows Table() {
    RawDatabase raw(bed.DbPath());
    return raw.Rows("select Id, Serialization from PersistentDataDAO order by Id");
  }

  // Stores the JSON text as it is, as a hand-edited or older file would hold it.
  void StoreText(const std::string& key, const std::string& text) { data->SetValue(key, nlohmann::json::parse(text)); }

  // Members are destroyed in reverse order: the store, then the provider, then the bed that both
  // were built on. Keep the bed first.
  DatabaseTestBed bed;
  std::unique_ptr<DatabaseProvider> provider;
  std::shared_ptr<PersistentData> data;
};

}  // namespace

TEST_F(PersistentDataTest, AValueReadsBackAtOnceAndIsWrittenOnALaterFrame) {
  Start();
  data->SetValue("k", 5);
  EXPECT_EQ(data->GetValue("k", 0), 5);
  EXPECT_TRUE(data->HasValue("k"));
  // No frame has run since SetValue, so the value read above cannot have come from the table.
  EXPECT_EQ(Table(), Rows{});
  bed.StepFrames(2);
  EXPECT_EQ(Table(), (Rows{{"k", "5"}}));
}

TEST_F(PersistentDataTest, ValuesAreStoredAsJsonAndSurviveARestart) {
  Start();
  const Settings settings{7, "en", {true, false}};
  data->SetValue("bool", true);
  data->SetValue("int", -42);
  data->SetValue("double", 0.1);
  data->SetValue("text", "say \"hi\"");
  data->SetValue("step", Step::FirstGameplayOver);
  data->SetValue("settings", settings);
  // The second write to the same key replaces -42, so the table ends with a single row for it,
  // holding 43.
  data->SetValue("int", 43);
  bed.StepFrames(10);
  // Rows come sorted by Id. Inside the settings object the JSON library sorts the keys as well,
  // which puts language before volume although the struct declares volume first.
  EXPECT_EQ(Table(), (Rows{{"bool", "true"},
                           {"double", "0.1"},
                           {"int", "43"},
                           {"settings", "{\"language\":\"en\",\"toggles\":[true,false],\"volume\":7}"},
                           {"step", "2"},
                           {"text", "\"say \\\"hi\\\"\""}}));

  Restart();
  EXPECT_EQ(data->GetValue("bool", false), true);
  EXPECT_EQ(data->GetValue("int", 0), 43);
  EXPECT_EQ(data->GetValue("double", 0.0), 0.1);
  EXPECT_EQ(data->GetValue<std::string>("text", ""), "say \"hi\"");
  EXPECT_EQ(data->GetValue("step", Step::FirstPlay), Step::FirstGameplayOver);
  EXPECT_EQ(data->GetValue("settings", Settings{}), settings);
  EXPECT_EQ(data->GetValue("absent", 9), 9);
}

TEST_F(PersistentDataTest, UnreadableTextIsLoggedAndKept) {
  Start();
  data->SetValue("flag", "not a bool");
  data->SetValue("big", 300);
  data->SetValue("half", 2.5);
  Engine::ScopedLogCapture capture;
  // Starts as true so that the check below can tell that a refused read resets it to false.
  bool flag = true;
  EXPECT_FALSE(data->TryGetValue("flag", flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(data->HasValue("flag"));
  // GetValue hands back the caller's default after a refused read, while TryGetValue leaves the
  // type's own default in its output.
  EXPECT_EQ(data->GetValue("flag", true), true);
  // Element 0 comes from the TryGetValue call, the first refused read. The text joins the JSON
  // library's message, the type asked for and the stored JSON.
  EXPECT_EQ(capture->Messages(Engine::LogType::Error)[0],
            "[json.exception.type_error.302] type must be boolean, but is string Your serialized data cannot be read "
            "as bool, your data is: \n\"not a bool\"");
  // A number is never cut down to fit: out of range or not whole reads as unreadable.
  EXPECT_EQ(data->GetValue<std::int8_t>("big", 1), 1);
  EXPECT_EQ(data->GetValue("half", 1), 1);
  // One error for each refused read: flag twice, through TryGetValue and GetValue, then big as an
  // 8-bit integer, where 300 exceeds 127, and half as an int. HasValue logs nothing.
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 4u);
  // The same stored 2.5 reads well as a double, so a refusal depends on the type asked for and
  // does not spoil the value.
  EXPECT_EQ(data->GetValue("half", 0.0), 2.5);
  bed.StepFrames(5);
  EXPECT_EQ(Table(), (Rows{{"big", "300"}, {"flag", "\"not a bool\""}, {"half", "2.5"}}));
}

TEST_F(PersistentDataTest, DeleteClearAndResetFollowTheTable) {
  Start();
  data->SetValue("a", 1);
  data->SetValue("b", 2);
  data->DeleteValue("absent");
  data->DeleteValue("a");
  EXPECT_FALSE(data->HasValue("a"));
  bed.StepFrames(4);
  EXPECT_EQ(Table(), (Rows{{"b", "2"}}));

  data->Clear();
  EXPECT_FALSE(data->HasValue("b"));
  bed.StepFrames(1);
  EXPECT_EQ(Table(), Rows{});

  {
    RawDatabase raw(bed.DbPath());
    // Written past the store, which can learn of this row only by reading the table again.
    raw.Exec("insert into PersistentDataDAO values ('outside', '11')");
  }
  data->SetValue("queued", 3);
  auto reset = data->Reset();
  // Reset has only been started here; the outside row appears once its task has been awaited.
  EXPECT_FALSE(data->HasValue("outside"));
  bed.Await(reset);
  // Reset reads the table once the writes queued before it have run.
  EXPECT_EQ(data->GetValue("outside", 0), 11);
  EXPECT_EQ(data->GetValue("queued", 0), 3);
}

namespace {

// Reads the key "k" as T and says whether the read was refused with T's default.
using RefusedRead = std::function<bool(const IPersistentData&)>;
// Hides the type behind one function signature, so a single table of cases can mix integers,
// floats and containers. A case counts as refused only if the output also equals T{}, which rules
// out a half-filled container.
template <class T>
RefusedRead RefusedAs() {
  return [](const IPersistentData& data) {
    T value{};
    return !data.TryGetValue("k", value) && value == T{};
  };
}

// Nested arrays, the innermost empty: its depth as the reader counts it is count - 1.
nlohmann::json NestedArrays(int count) {
  // A count of 1 skips the loop and gives []; a count of 3 wraps it twice and gives [[[]]], whose
  // depth is 2.
  nlohmann::json json = nlohmann::json::array();
  for (int i = 1; i < count; ++i) json = nlohmann::json::array({std::move(json)});
  return json;
}

}  // namespace

TEST_F(PersistentDataTest, ANumberThatDoesNotFitTheTypeReadIsRefusedAtAnyDepth) {
  Start();
  // Some limits are less plain than others. A map with int keys is stored as a list of pairs, so
  // 1.5 stands in a key's place. 9007199254740993 is 2^53 + 1, which no double holds exactly, and
  // 16777217 is 2^24 + 1, which no float does.
  const struct {
    std::string stored;
    RefusedRead refused;
  } cases[] = {
      {"1e300", RefusedAs<std::int64_t>()},
      {"[1,1e300]", RefusedAs<std::vector<int>>()},
      {"[1,2.5]", RefusedAs<std::vector<int>>()},
      {"{\"chest\":1e300}", RefusedAs<std::map<std::string, std::int64_t>>()},
      {"{\"chest\":-1e300}", RefusedAs<std::map<std::string, std::int64_t>>()},
      {"{\"chest\":2.5}", RefusedAs<std::map<std::string, std::int64_t>>()},
      {"[[1,300]]", RefusedAs<std::vector<std::vector<std::uint8_t>>>()},
      {"[-1]", RefusedAs<std::set<unsigned>>()},
      {"[[1.5,\"a\"]]", RefusedAs<std::map<int, std::string>>()},
      {"[1,2.5]", RefusedAs<std::pair<int, int>>()},
      {"[1,2.5]", RefusedAs<std::array<int, 2>>()},
      {"1e300", RefusedAs<float>()},
      {"[1e300]", RefusedAs<std::vector<float>>()},
      {"9007199254740993", RefusedAs<double>()},
      {"[16777217]", RefusedAs<std::vector<float>>()},
  };
  for (const auto& readCase : cases) {
    StoreText("k", readCase.stored);
    // Starts after the value is stored, so the single error expected below belongs to the read.
    Engine::ScopedLogCapture capture;
    EXPECT_TRUE(readCase.refused(*data)) << readCase.stored;
    const auto errors = capture->Messages(Engine::LogType::Error);
    EXPECT_EQ(errors.size(), 1u) << readCase.stored;
    // EXPECT_EQ lets the test go on after a mismatch, so without this the next line would index an
    // empty list.
    if (errors.empty()) continue;
    EXPECT_NE(errors[0].find(" Your serialized data cannot be read as "), std::string::npos) << errors[0];
    // The log shows the JSON as the library prints it, for example 1e+300 for a stored 1e300, so
    // the expected text is parsed and dumped in the same way.
    EXPECT_TRUE(errors[0].ends_with(", your data is: \n" + nlohmann::json::parse(readCase.stored).dump()))
        << errors[0];
    EXPECT_TRUE(data->HasValue("k")) << "unreadable text is kept";
  }
  StoreText("k", "{\"chest\":1e300}");
  Engine::ScopedLogCapture capture;
  // The caller's default comes back whole, with no chest entry merged into it.
  EXPECT_EQ((data->GetValue<std::map<std::string, std::int64_t>>("k", {{"default", 1}})),
            (std::map<std::string, std::int64_t>{{"default", 1}}));
  StoreText("k", "[1e300]");
  EXPECT_EQ(data->GetValue<std::vector<float>>("k", {}), std::vector<float>{});
  const auto errors = capture->Messages(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[0].starts_with(
      "[json.exception.type_error.302] type must be an integer, but is number Your serialized data cannot be read "
      "as std::map<"))
      << errors[0];
  EXPECT_TRUE(errors[1].starts_with("the number 1e+300 is out of range Your")) << errors[1];
}

TEST_F(PersistentDataTest, ValuesInsideContainersReadBackExactly) {
  Start();
  using Int64s = std::map<std::string, std::int64_t>;
  // Both ends of the 64-bit range would show any detour through a double, which cannot hold the
  // maximum exactly.
  const Int64s extremes{{"min", std::numeric_limits<std::int64_t>::min()},
                        {"max", std::numeric_limits<std::int64_t>::max()}};
  const std::map<int, std::string> byNumber{{-3, "a"}, {7, "b"}};
  // 0.1f has no exact binary form, so equality after the restart shows that the written digits
  // lead back to the very same float.
  const std::vector<float> floats{0.1f, -2.5f, 3.0f, std::numeric_limits<float>::max()};
  const std::set<std::uint64_t> unsigneds{0, std::numeric_limits<std::uint64_t>::max()};
  const std::pair<std::uint8_t, double> pair{255, 1e300};
  const std::array<bool, 3> flags{true, false, true};
  data->SetValue("extremes", extremes);
  data->SetValue("byNumber", byNumber);
  data->SetValue("floats", floats);
  data->SetValue("unsigneds", unsigneds);
  data->SetValue("pair", pair);
  data->SetValue("flags", flags);
  // Whole numbers may be read as doubles when they convert exactly, as 5 and -7 do.
  StoreText("whole", "[5,-7]");
  bed.StepFrames(10);
  Restart();
  Engine::ScopedLogCapture capture;
  EXPECT_EQ(data->GetValue<Int64s>("extremes", {}), extremes);
  EXPECT_EQ((data->GetValue<std::map<int, std::string>>("byNumber", {})), byNumber);
  EXPECT_EQ(data->GetValue<std::vector<float>>("floats", {}), floats);
  EXPECT_EQ(data->GetValue<std::set<std::uint64_t>>("unsigneds", {}), unsigneds);
  EXPECT_EQ((data->GetValue<std::pair<std::uint8_t, double>>("pair", {})), pair);
  EXPECT_EQ((data->GetValue<std::array<bool, 3>>("flags", {})), flags);
  EXPECT_EQ(data->GetValue<std::vector<double>>("whole", {}), (std::vector<double>{5.0, -7.0}));
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);
}

TEST_F(PersistentDataTest, AValueThatCouldNotBeReadBackIsRefusedAndTheStoredOneKept) {
  Start();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::string nonFinite = "it holds NaN or an infinity, which JSON has no number for";
  const std::string notUtf8 = "it holds text that is not valid UTF-8 ([json.exception.type_error.316] ";
  // Each write is a lambda because the values have different types. They run later, in the loop,
  // once the old value is in place.
  const struct {
    std::string name;
    std::function<void()> write;
    std::string reason;
  } cases[] = {
      {"NaN", [&] { data->SetValue("k", nan); }, nonFinite},
      {"infinity in a list", [&] { data->SetValue("k", std::vector<double>{1.0, inf}); }, nonFinite},
      {"float infinity in a map",
       [&] { data->SetValue("k", std::map<std::string, float>{{"a", -std::numeric_limits<float>::infinity()}}); },
       nonFinite},
      {"text not UTF-8", [&] { data->SetValue("k", "caf\xE9"); }, notUtf8},
      {"text not UTF-8 in a list", [&] { data->SetValue("k", std::vector<std::string>{"ok", "\xC3"}); }, notUtf8},
      {"map key not UTF-8", [&] { data->SetValue("k", std::map<std::string, int>{{"\xFF", 1}}); }, notUtf8},
      {"too deep", [&] { data->SetValue("k", NestedArrays(66)); }, "it nests deeper than 64 levels"},
  };
  // Stored and given frames to reach the table first, so each refused write has an earlier value
  // that it could have overwritten.
  data->SetValue("k", "old");
  bed.StepFrames(2);
  for (const auto& writeCase : cases) {
    Engine::ScopedLogCapture capture;
    EXPECT_NO_THROW(writeCase.write()) << writeCase.name;
    const auto errors = capture->Messages(Engine::LogType::Error);
    EXPECT_EQ(errors.size(), 1u) << writeCase.name;
    if (errors.empty()) continue;
    // Only the start and the end of the message are compared, as the reason for bad UTF-8 goes on
    // with details from the JSON library.
    EXPECT_TRUE(errors[0].starts_with("The value for the key \"k\" was not saved: " + writeCase.reason)) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(". The stored value is kept.")) << errors[0];
    EXPECT_EQ(data->GetValue<std::string>("k", ""), "old") << writeCase.name;
  }
  bed.StepFrames(5);
  EXPECT_EQ(Table(), (Rows{{"k", "\"old\""}}));

  // The deepest value the reader takes is stored and reads back.
  Engine::ScopedLogCapture capture;
  // 65 arrays have a depth of 64, exactly the limit; the 66 refused above have a depth of 65.
  data->SetValue("k", NestedArrays(65));
  Restart();
  EXPECT_EQ(data->GetValue("k", nlohmann::json()), NestedArrays(65));
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);
}
