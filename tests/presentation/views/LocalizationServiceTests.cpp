/*
 * Runs the localization service through its life: first start, restored start, language changes,
 * look-ups and a failed start. The tests check it from several sides at once, namely its return
 * values, the locale selected in the engine settings, its log lines and the stored row. Saving
 * goes through a queue, so a test drains it before it reads the rows. The log collects from the
 * start of the test, and tests that care about later lines clear it first.
 */
#include <gtest/gtest.h>

#include "presentation/views/localization/LineEscapeFilter.hpp"
#include "tests/presentation/views/LocalizationFixture.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using BrannicGames::Localization::LineEscapeFilter;
using BrannicGames::Localization::LocalizationDAO;

// Nothing is stored yet, so the startup locale "en" is taken and written as the single row with Id
// 0. The log is compared as a whole, which also fixes the order: the save is announced before the
// language is set.
TEST_F(LocalizationFixture, FirstRunTakesThePackageLocaleAndSavesIt) {
  CreateService();
  Drain();

  EXPECT_EQ(service->CurrentLanguage(), "en");
  ASSERT_EQ(StoredRows().size(), 1u);
  EXPECT_EQ(StoredRows()[0].Id, 0);
  EXPECT_EQ(StoredRows()[0].LocaleCode, "en");
  EXPECT_EQ(LocalizationLines(), (std::vector<std::string>{
                                     "Starting localization service initialization.",
                                     "Trying to get language saved in the database.",
                                     "Couldn't load language from DB, returning null.",
                                     "Trying to save chosen language en in database.",
                                     "Setting language 'en' selected by Engine Localization",
                                     "Finished localization service initialization.",
                                 }));
}

// The new settings start at "en" again, so finding "de" selected there shows that the service
// passed the stored code on to the engine.
TEST_F(LocalizationFixture, ASavedCodeIsRestoredOnTheNextRunWithoutWritingAgain) {
  CreateService();
  service->SetCurrentLanguage("de");
  Restart();
  // Drops the first run's lines. That run did announce saving "de", which would make the last
  // check fail.
  log->Clear();

  CreateService();
  Drain();

  EXPECT_EQ(service->CurrentLanguage(), "de");
  EXPECT_EQ(settings->SelectedLocale()->code, "de");
  EXPECT_EQ(service->Get("greeting"), "Hallo");
  EXPECT_EQ(StoredRows().size(), 1u);
  auto lines = LocalizationLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Loaded language code de from database."), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Setting language 'de' from database."), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Trying to save chosen language de in database."), lines.end());
}

TEST_F(LocalizationFixture, ChangingTheLanguageRaisesBothEventsOnceAndSavesOnce) {
  CreateService();
  Drain();
  std::vector<std::string> events;
  service->OnLanguageChange().Add([&] { events.push_back("change"); });
  service->OnLanguageChanged().Add([&](const std::string& code) { events.push_back("changed " + code); });
  log->Clear();

  service->SetCurrentLanguage("fr");
  // Asking for the current language again must do nothing: no events and no second save.
  service->SetCurrentLanguage("fr");

  EXPECT_EQ(events, (std::vector<std::string>{"change", "changed fr"}));
  auto lines = LocalizationLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Trying to save chosen language fr in database."), 1);
  Drain();
  EXPECT_EQ(StoredRows()[0].LocaleCode, "fr");
}

// A refused code must leave no trace besides the error: the service, the engine settings, the
// event count and the stored row all stay as they were.
TEST_F(LocalizationFixture, AnUnknownLocaleCodeIsLoggedAndTheCurrentLanguageKept) {
  CreateService();
  Drain();
  int changes = 0;
  service->OnLanguageChange().Add([&] { ++changes; });

  service->SetCurrentLanguage("xx");

  EXPECT_EQ(service->CurrentLanguage(), "en");
  EXPECT_EQ(settings->SelectedLocale()->code, "en");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            (std::vector<std::string>{"[Localization]Can't set the language 'xx': it is not an available locale; "
                                      "keeping 'en'."}));
  Drain();
  EXPECT_EQ(StoredRows()[0].LocaleCode, "en");
}

TEST_F(LocalizationFixture, TranslationsFallBackThroughTheFurtherTablesInOrder) {
  CreateService();
  struct Case {
    std::string key;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"greeting", "Hello"},                  // the default table wins over the further ones
           {"sword", "Sword"},                     // the first further table wins over the second
           {"quest", "Slay\nthe dragon"},          // only in the second further table
           {"nowhere", "No translation found"},    // in no table
       }) {
    EXPECT_EQ(service->Get(c.key), c.expected) << c.key;
    EXPECT_EQ(Await(service->GetAsync(c.key)), c.expected) << c.key;
  }
  // Naming a table limits the search to it. "sword" is in "Items" and "Quests" but not in
  // "General", so it is not found.
  EXPECT_EQ(service->Get("sword", "General", {}), "No translation found");
}

// Goes through the overloads with and without table and locale, and the asynchronous one, since
// each has to apply the filter.
TEST_F(LocalizationFixture, WrittenBackslashNBecomesALineBreakEverywhere) {
  CreateService();
  EXPECT_EQ(service->Get("two_lines"), "First\nSecond");
  EXPECT_EQ(service->Get("two_lines", "General", {}), "First\nSecond");
  EXPECT_EQ(service->Get("two_lines", "General", "en", {}), "First\nSecond");
  EXPECT_EQ(Await(service->GetAsync("two_lines", "General", {})), "First\nSecond");
  // The last backslash has no n after it and is kept as it is.
  EXPECT_EQ(LineEscapeFilter::Filter("a\\nb\\nc\\"), "a\nb\nc\\");
  EXPECT_EQ(LineEscapeFilter::Filter(""), "");
}

TEST_F(LocalizationFixture, LookUpsByLocaleFormatAndRefuseUnknownCodes) {
  CreateService();
  EXPECT_EQ(service->Get("score", "General", "de", {"3", "5"}), "3 von 5");
  EXPECT_EQ(service->GetAndFormat("score", {"3", "5"}), "3 of 5");
  // "de" falls back to "en" for a key it lacks; "fr" has no fall-back.
  EXPECT_EQ(service->Get("only_en", "General", "de", {}), "English only");
  EXPECT_EQ(service->Get("only_en", "General", "fr", {}), "No translation found");

  // An unknown locale gives an empty string and an error in the log, unlike a missing key, which
  // gives the not-found text.
  EXPECT_EQ(service->Get("greeting", "General", "xx", {}), "");
  EXPECT_EQ(log->Messages(Engine::LogType::Error), (std::vector<std::string>{"[Localization]Locale `xx` was not found."}));
}

TEST_F(LocalizationFixture, KnowsTheKeysOfAllItsTablesOnceInFirstSeenOrder) {
  CreateService();
  // "General" gives the first four keys. "Items" adds only "sword", as "greeting" is known
  // already, and "Quests" adds only "quest".
  EXPECT_EQ(service->Keys(), (std::vector<std::string>{"greeting", "two_lines", "score", "only_en", "sword", "quest"}));
  EXPECT_EQ(service->Languages(), (std::vector<std::string>{"en", "de", "fr"}));
  // A key of the default table counts even where the current locale lacks its translation.
  service->SetCurrentLanguage("fr");
  EXPECT_TRUE(service->ContainsKey("two_lines"));
  // Keys are compared with their case.
  EXPECT_FALSE(service->ContainsKey("Greeting"));
}

TEST_F(LocalizationFixture, ANotFoundTextThatIsChangedStillMarksMissingTranslations) {
  CreateService();
  service->SetTranslationNotFoundMessage("?");
  EXPECT_EQ(service->Get("nowhere"), "?");
  // "quest" is only in the last table, so the look-up passes two misses on the way. If the changed
  // text were taken for a translation, the search would stop at "General" and return "?".
  EXPECT_EQ(service->Get("quest"), "Slay\nthe dragon");
}

TEST_F(LocalizationFixture, CreateFailsWhenAFurtherTableDoesNotExist) {
  // Called directly and not through CreateService(), which would take the result of the failed
  // task. Here the task is kept, so that its failure can be read.
  auto task = BrannicGames::Localization::LocalizationService::Create(provider, logger, "General", {"Missing"}, settings);
  host.StepUntil([&] { return task.IsCompleted(); }, 600);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(FailureOf(task), "There is no string table 'Missing'");
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
