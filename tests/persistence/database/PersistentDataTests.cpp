#include <gtest/gtest.h>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"

using BrannicGames::PersistentData;
using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using PersistenceTests::DatabaseTestBed;
using PersistenceTests::RawDatabase;
using Rows = std::vector<std::vector<std::string>>;

namespace {

enum class Step { FirstPlay = 0, SlideshowOver = 1, FirstGameplayOver = 2 };

struct Settings {
  int volume = 0;
  std::string language;
  std::vector<bool> toggles;
  bool operator==(const Settings&) const = default;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Settings, volume, language, toggles)
};

struct PersistentDataTest : ::testing::Test {
  void Start() {
    data.reset();
    provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::OnlyRegisterVersion,
                                                  false, MigrationVersions{"1.0.0", {}});
    data = bed.Await(PersistentData::Create(*provider));
  }
  // A restart: the provider and the store are made anew on the same file.
  void Restart() {
    bed.StepFrames(5);
    data.reset();
    provider.reset();
    Start();
  }
  Rows Table() {
    RawDatabase raw(bed.DbPath());
    return raw.Rows("select Id, Serialization from PersistentDataDAO order by Id");
  }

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
  data->SetValue("int", 43);
  bed.StepFrames(10);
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
  bool flag = true;
  EXPECT_FALSE(data->TryGetValue("flag", flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(data->HasValue("flag"));
  EXPECT_EQ(data->GetValue("flag", true), true);
  EXPECT_EQ(capture->Messages(Engine::LogType::Error)[0],
            "[json.exception.type_error.302] type must be boolean, but is string Your serialized data cannot be read "
            "as bool, your data is: \n\"not a bool\"");
  // A number is never cut down to fit: out of range or not whole reads as unreadable.
  EXPECT_EQ(data->GetValue<std::int8_t>("big", 1), 1);
  EXPECT_EQ(data->GetValue("half", 1), 1);
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 4u);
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
    raw.Exec("insert into PersistentDataDAO values ('outside', '11')");
  }
  data->SetValue("queued", 3);
  auto reset = data->Reset();
  EXPECT_FALSE(data->HasValue("outside"));
  bed.Await(reset);
  // Reset reads the table once the writes queued before it have run.
  EXPECT_EQ(data->GetValue("outside", 0), 11);
  EXPECT_EQ(data->GetValue("queued", 0), 3);
}
