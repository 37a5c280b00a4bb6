/*
 * Runs the localization settings against a small project of JSON files in a temp folder, loaded
 * through a real content database. The fixture writes the files, starts a host on the folder,
 * loads the config and creates the settings from it. String and asset tables become available
 * after the preload operation has finished, so tests that look up values run it first. The tests
 * cover fall-back between locales, change notifications, references that follow the selected
 * locale, and the messages given for faulty files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/localization/FontAsset.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "platform/localization/LocalizedReference.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {
namespace {

// A project with the locales "en" and "de" (falling back to "en"), the string collection
// "General" and the asset collection "Fonts", written to a temp content folder.
class LocalizationSettingsTest : public ::testing::Test {
 protected:
  // The order matters: the files must exist before the host opens the folder, and the config must
  // be loaded before the settings can be created from its result.
  LocalizationSettingsTest() {
    Write("Settings.json", R"j({"$type": "LocalizationConfig", "address": "Localization/Settings",
      "locales": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch", "fallback": "en"}],
      "startupLocale": "en", "defaultStringTable": "General", "tableLabel": "Tables",
      "noTranslationFoundMessage": "(missing)"})j");
    Write("GeneralShared.json", R"j({"$type": "SharedTableData", "address": "General Shared",
      "collection": "General", "keys": ["hello", "count", "english_only"]})j");
    Write("General_en.json", R"j({"$type": "StringTable", "labels": ["Tables"], "locale": "en",
      "shared": {"$ref": "General Shared"},
      "entries": {"hello": "Hello", "count": "{0} cards", "english_only": "Only here"}})j");
    // Leaves out "english_only" on purpose, so a German lookup of that key has to go on to the
    // English table.
    Write("General_de.json", R"j({"$type": "StringTable", "labels": ["Tables"], "locale": "de",
      "shared": {"$ref": "General Shared"}, "entries": {"hello": "Hallo", "count": "{0} Karten"}})j");
    Write("FontsShared.json", R"j({"$type": "SharedTableData", "address": "Fonts Shared",
      "collection": "Fonts", "keys": ["Body"]})j");
    Write("Sans.json", R"j({"$type": "FontAsset", "address": "Fonts/Sans", "name": "Sans SDF", "family": "DejaVuSans"})j");
    // The one table of the "Fonts" collection. With no German counterpart, every "de" font lookup
    // depends on the fall-back.
    Write("Fonts_en.json", R"j({"$type": "AssetTable", "labels": ["Tables"], "locale": "en",
      "shared": {"$ref": "Fonts Shared"}, "entries": {"Body": {"asset": {"$ref": "Fonts/Sans"}}}})j");
    host = std::make_unique<EngineHost>(folder.Path(), EngineHost::Types::EngineOnly);
    auto config = Finish(host->Content().LoadAssetAsync<Engine::LocalizationConfig>("Localization/Settings"));
    settings = Engine::LocalizationSettings::Create(config.GetResult(), &host->Content());
  }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk when
  // Write returns.
  void Write(const std::string& name, const std::string& json) { std::ofstream(folder.Path() / name) << json; }

  // Steps the host's frames until the task has completed, giving up after 60. The task is returned
  // in either case and may have failed, so a caller that cares checks it.
  template <class T>
  Engine::Task<T> Finish(Engine::Task<T> task) {
    host->StepUntil([&] { return task.IsCompleted(); }, 60);
    return task;
  }

  // Members are destroyed in reverse order: the settings, which were given a pointer to the host's
  // content, go before the host, and the host goes before the folder it reads.
  TempFolder folder;
  Engine::ScopedLogCapture log;
  std::unique_ptr<EngineHost> host;
  std::shared_ptr<Engine::LocalizationSettings> settings;
};

TEST_F(LocalizationSettingsTest, TablesComeFromContentByLabelAndArePreloadedOnce) {
  EXPECT_EQ(settings->SelectedLocale()->code, "en");
  // Before the preload a table lookup gives null; it does not load the table on demand.
  EXPECT_EQ(settings->GetStringTable("General", "en"), nullptr);
  EXPECT_FALSE(settings->IsPreloaded());

  auto preload = Finish(settings->PreloadOperation());
  ASSERT_TRUE(preload.IsCompletedSuccessfully()) << FailureOf(preload);
  EXPECT_TRUE(settings->IsPreloaded());
  // Asking again returns the same operation, recognised by its id, and does not start a second
  // load.
  EXPECT_EQ(settings->PreloadOperation().Id(), preload.Id());

  const Engine::Locale& de = *settings->GetLocale("de");
  EXPECT_EQ(settings->GetLocalizedString("General", "hello", de), "Hallo");
  EXPECT_EQ(settings->GetLocalizedString("General", "count", de, {"3"}), "3 Karten");
  EXPECT_EQ(settings->GetLocalizedString("General", "english_only", de), "Only here");  // the fall-back
  // The key is in neither the German nor the English table, so the config's own message is the
  // result.
  EXPECT_EQ(settings->GetLocalizedString("General", "nothing", de), "(missing)");
  const Engine::AssetTableEntry* body = settings->GetAssetEntry("Fonts", "Body", de);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<Engine::FontAsset>(body->asset)->family(), "DejaVuSans");
}

// Three selections are made while "en" is current: "en" changes nothing, the first "de" is a
// change, the second "de" is not. One entry is therefore expected.
TEST_F(LocalizationSettingsTest, SelectingTheSelectedLocaleNotifiesNobody) {
  std::vector<std::string> changes;
  settings->SelectedLocaleChanged.Add([&](const Engine::Locale& locale) { changes.push_back(locale.code); });

  settings->SetSelectedLocale(*settings->GetLocale("en"));
  settings->SetSelectedLocale(*settings->GetLocale("de"));
  settings->SetSelectedLocale(*settings->GetLocale("de"));

  EXPECT_EQ(changes, (std::vector<std::string>{"de"}));
  // A locale the config does not list is refused before anything changes, so "de" stays selected.
  EXPECT_THROW(settings->SetSelectedLocale(Engine::Locale{"xx", "", ""}), std::invalid_argument);
  EXPECT_EQ(settings->SelectedLocale()->code, "de");
}

TEST_F(LocalizationSettingsTest, ReferencesTellTheirListenersTheNewValueOfEachLocale) {
  // The tables must be loaded before the handlers are added, since the first recorded values are
  // read from them.
  Finish(settings->PreloadOperation());
  std::vector<std::string> texts;
  std::vector<std::string> families;
  {
    // The references live in this inner block, so that they are destroyed before the last locale
    // change.
    Engine::LocalizedString hello("General", "hello");
    Engine::LocalizedAsset<Engine::FontAsset> body(Engine::TableEntryReference{"Fonts", "Body"});
    hello.AddStringChangedHandler([&](const std::string& text) { texts.push_back(text); });
    body.AddAssetChangedHandler(
        [&](const std::shared_ptr<Engine::FontAsset>& font) { families.push_back(font ? font->family() : "none"); });

    settings->SetSelectedLocale(*settings->GetLocale("de"));
  }
  // Gone references no longer listen.
  settings->SetSelectedLocale(*settings->GetLocale("en"));

  // "Hello" arrives when the handler is added, without any locale change, and "Hallo" with the
  // switch to "de". The switch back to "en" would add a third entry if the destroyed reference
  // were still listening.
  EXPECT_EQ(texts, (std::vector<std::string>{"Hello", "Hallo"}));
  EXPECT_EQ(families, (std::vector<std::string>{"DejaVuSans", "DejaVuSans"}));  // "de" falls back to "en"
}

// Each file has one fault: an entry whose key the shared data does not list, and a start-up locale
// missing from the list of locales. The test looks for the part of the message that names the
// culprit, so the rest of the wording may change.
TEST_F(LocalizationSettingsTest, BrokenTablesAndConfigsAreRefusedWithTheirFault) {
  Write("Broken_en.json", R"j({"$type": "StringTable", "address": "Broken", "locale": "en",
    "shared": {"$ref": "General Shared"}, "entries": {"unlisted": "x"}})j");
  Write("BadConfig.json", R"j({"$type": "LocalizationConfig", "address": "BadConfig",
    "locales": [{"code": "en"}], "startupLocale": "fr"})j");
  // A second host is opened on the folder after the two files have been added to it.
  EngineHost other(folder.Path(), EngineHost::Types::EngineOnly);
  auto table = other.Content().LoadAssetAsync<Engine::StringTable>("Broken");
  auto config = other.Content().LoadAssetAsync<Engine::LocalizationConfig>("BadConfig");
  // A failed load counts as completed too, so this wait ends without waiting for a success.
  other.StepUntil([&] { return table.IsCompleted() && config.IsCompleted(); }, 60);

  EXPECT_NE(FailureOf(table).find("the key 'unlisted' is not in the shared data of 'General'"), std::string::npos)
      << FailureOf(table);
  EXPECT_NE(FailureOf(config).find("'fr' is not a listed locale"), std::string::npos) << FailureOf(config);
}

}  // namespace
}  // namespace Vantorel::Testing
