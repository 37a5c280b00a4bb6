/*
 * Checks how LocalizeText puts translated text and fonts on the Engine::Text beside it. The first
 * tests create the service with the fixture's defaults, while those on GameLocalizationTest load
 * the localization settings from content and pass an empty argument to CreateService. A label is
 * driven through its key, its enabled state or the shared service's language, and the assertions
 * then read the text component back. No frames are stepped here, so each change has to reach the
 * text before the call that caused it returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/localization/FontAsset.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/localization/FontMaterialNames.hpp"
#include "presentation/views/localization/LocalizeText.hpp"
#include "presentation/views/localization/TextLocalize.hpp"
#include "tests/presentation/views/LocalizationFixture.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using BrannicGames::Localization::LocalizeText;
using BrannicGames::Localization::LocalizationService;

// Two components of one game object, kept as plain pointers so that a test can set the key on one
// and read the result from the other.
struct Label {
  Engine::Text* text;
  LocalizeText* localize;
};

Label MakeLabel() {
  auto* object = Engine::GameObject::Create("Label");
  auto* text = object->AddComponent<Engine::Text>();
  auto* localize = object->AddComponent<LocalizeText>();
  return {text, localize};
}

TEST_F(LocalizationFixture, ALocalisedLabelShowsItsTranslationAndFollowsTheLanguage) {
  CreateService();
  Label label = MakeLabel();

  // Without a table name the key lands in the table "General", which the next check confirms.
  label.localize->SetKey("greeting");
  EXPECT_EQ(label.localize->Key().TableCollectionName(), "General");
  EXPECT_EQ(label.text->text(), "Hello");

  // The label itself is not touched again: the language switch alone has to redraw it.
  service->SetCurrentLanguage("de");
  EXPECT_EQ(label.text->text(), "Hallo");

  // The second argument names the table, so this key is looked up in "Quests" and not in
  // "General". The expected text holds a real line break.
  label.localize->SetKey("quest", "Quests");
  service->SetCurrentLanguage("en");
  EXPECT_EQ(label.text->text(), "Slay\nthe dragon");
}

TEST_F(LocalizationFixture, ADisabledLabelStopsFollowingTheLanguage) {
  CreateService();
  Label label = MakeLabel();
  label.localize->SetKey("greeting");
  // Disabling keeps the last text: the label still reads "Hello" after the switch to French, and
  // enabling it again makes it catch up with "Bonjour" without another language change.
  label.localize->SetEnabled(false);

  service->SetCurrentLanguage("fr");

  EXPECT_EQ(label.text->text(), "Hello");
  label.localize->SetEnabled(true);
  EXPECT_EQ(label.text->text(), "Bonjour");
}

TEST_F(LocalizationFixture, TheMigrationComponentHandsItsKeyToTheLabel) {
  CreateService();
  auto* object = Engine::GameObject::Create("Old label");
  auto* text = object->AddComponent<Engine::Text>();
  object->AddComponent<LocalizeText>();
  // The LocalizeText on this object never gets a key directly, so the text can only come from the
  // key given to this component.
  auto* old = object->AddComponent<BrannicGames::Localization::Migration::TextLocalize>();

  old->SetKey("two_lines");

  EXPECT_EQ(text->text(), "First\nSecond");
}

// Over the game's own content: the tables load from content and are preloaded by Create.
class GameLocalizationTest : public LocalizationFixture {
 protected:
  GameLocalizationTest() {
    auto config = Await(host.Content().LoadAssetAsync<Engine::LocalizationConfig>("Localization/Settings"));
    // Creating the settings does not load the tables yet: IsPreloaded stays false until
    // CreateService has run.
    settings = Engine::LocalizationSettings::Create(config, &host.Content());
  }
};

TEST_F(GameLocalizationTest, TablesArePreloadedByCreateSoALabelNeverWaits) {
  // A label enabled before the service starts blocks nothing and shows its text once the
  // tables are there.
  auto* early = Engine::GameObject::Create("Early");
  auto* earlyText = early->AddComponent<Engine::Text>();
  // The object is inactive while the label is added and given its key, so the label is first
  // enabled with its key already in place and no service running.
  early->SetActive(false);
  auto* earlyLabel = early->AddComponent<LocalizeText>();
  earlyLabel->SetKey("rarity_epic");
  early->SetActive(true);
  EXPECT_FALSE(settings->IsPreloaded());
  EXPECT_EQ(earlyText->text(), "");

  CreateService({});
  EXPECT_TRUE(settings->IsPreloaded());
  // The waiting label fills itself in once the service exists; nobody sets its key a second time.
  EXPECT_EQ(earlyText->text(), "Epic");

  Label label = MakeLabel();
  label.localize->SetKey("rarity_legendary", "General");
  EXPECT_EQ(label.text->text(), "Legendary");
}

TEST_F(GameLocalizationTest, TheGeneralTableHasEveryKeyTheViewsUse) {
  CreateService({});
  for (const char* key :
       {"card_faction_red", "card_faction_blue", "card_faction_yellow", "card_faction_green", "card_faction_black",
        "card_faction_nofaction", "rarity_common", "rarity_rare", "rarity_epic", "rarity_legendary", "card_role_tank",
        "card_role_melee", "card_role_ranged", "card_role_neutral", "ability_002", "ability_003", "ability_004",
        "gacha_open"}) {
    EXPECT_TRUE(service->ContainsKey(key)) << key;
    // Finding the key is not enough, so the text is also compared with the message for missing
    // translations. The streamed key tells which entry failed.
    EXPECT_NE(service->Get(key), service->TranslationNotFoundMessage()) << key;
  }
  // The argument fills the placeholder of the entry, so "10" gives "Open x10".
  EXPECT_EQ(service->GetAndFormat("gacha_open", {"10"}), "Open x10");
  EXPECT_NE(service->Get("ability_002").find('\n'), std::string::npos);
}

TEST_F(GameLocalizationTest, ALabelTakesTheLanguagesFontWithItsLook) {
  CreateService({});
  auto font = Await(host.Content().LoadAssetAsync<Engine::FontAsset>("Fonts/DejaVuSans SDF"));
  auto outline = Await(host.Content().LoadAssetAsync<Engine::FontMaterial>("Fonts/DejaVuSans SDF Outline"));
  EXPECT_EQ(BrannicGames::Localization::FontMaterialNames::GetPureFontName(*font), "DejaVuSans");
  // The preset name is what remains of the material's name after the pure font name, with its
  // leading space kept.
  EXPECT_EQ(BrannicGames::Localization::FontMaterialNames::GetPresetName(*outline, *font), " SDF Outline");

  auto* object = Engine::GameObject::Create("Title");
  auto* text = object->AddComponent<Engine::Text>();
  // Starts from a font name that must be replaced, so the last check cannot pass on an untouched
  // text.
  text->SetFont("Placeholder");
  object->SetActive(false);
  auto* label = object->AddComponent<LocalizeText>();
  // The data names a font but no text key. The label is then expected to use the font's own
  // material, not the outline preset loaded above.
  const nlohmann::json data = {{"font", {{"table", "Fonts"}, {"entry", "Body"}}}};
  Engine::FieldReader fields(data, nullptr, "test");
  label->Deserialize(fields);
  object->SetActive(true);

  EXPECT_EQ(label->CurrentFont(), font);
  EXPECT_EQ(label->CurrentMaterial(), font->material());
  EXPECT_EQ(text->font(), "DejaVuSans");
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
