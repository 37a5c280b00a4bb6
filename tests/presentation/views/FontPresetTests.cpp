/*
 * Switches the selected locale under a title that is already shown and checks which font and
 * material it ends up with. The fixture loads its settings from test content and has to finish
 * initializing them before a label can look anything up. Each test then gives the title an outline
 * material by hand, so that the switch has a look to carry over to the new font.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/localization/FontAsset.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/localization/LocalizeText.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TestPaths.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using BrannicGames::Localization::LocalizeText;

// Fonts per locale: "en" Sans, "de" Serif, each with its presets; "fr" Mono without presets.
class FontPresetTest : public ::testing::Test {
 protected:
  FontPresetTest() {
    auto config = Load<Engine::LocalizationConfig>("Localization/Settings");
    settings = Engine::LocalizationSettings::Create(config, &host.Content());
    auto init = settings->InitializationOperation();
    host.StepUntil([&] { return init.IsCompleted(); }, 10);
    init.GetResult();
  }

  // Steps the host until the load completes, for 10 steps at most, then takes the result from the
  // task.
  template <class T>
  std::shared_ptr<T> Load(const std::string& address) {
    auto task = host.Content().LoadAssetAsync<T>(address);
    host.StepUntil([&] { return task.IsCompleted(); }, 10);
    return task.GetResult();
  }

  LocalizeText* MakeTitle() {
    auto* object = Engine::GameObject::Create("Title");
    object->AddComponent<Engine::Text>();
    // The object stays inactive while the label is added and given its data, so the label first
    // becomes active with its font reference in place.
    object->SetActive(false);
    auto* label = object->AddComponent<LocalizeText>();
    const nlohmann::json data = {{"font", {{"table", "Fonts"}, {"entry", "Body"}}}};
    label->Deserialize(Engine::FieldReader(data, nullptr, "test"));
    object->SetActive(true);
    return label;
  }

  EngineHost host{TestDataDir("presentation/views")};
  std::shared_ptr<Engine::LocalizationSettings> settings;
};

// From "Sans SDF Outline" the switch to "de" must give "Serif SDF Outline": the font part changes
// and " Outline" stays. LastMaterialPreset still names Sans, the font set before the switch.
TEST_F(FontPresetTest, ALanguagesFontKeepsTheLooksNameAndAFontAlreadyShownIsLeftAlone) {
  auto* title = MakeTitle();
  auto sans = Load<Engine::FontAsset>("Fonts/Sans");
  ASSERT_EQ(title->CurrentFont(), sans);
  // The title is drawn with its outline look.
  title->SetCurrentFont(sans, Load<Engine::FontMaterial>("Fonts/Sans SDF Outline"));

  settings->SetSelectedLocale(*settings->GetLocale("de"));

  EXPECT_EQ(title->CurrentFont()->name(), "Serif SDF");
  EXPECT_EQ(title->CurrentMaterial()->name(), "Serif SDF Outline");
  EXPECT_EQ(title->LastMaterialPreset().font, sans);
  EXPECT_EQ(title->gameObject().GetComponent<Engine::Text>()->font(), "DejaVuSerif");

  // Back to a font that is shown already: nothing about the look changes.
  auto serifOutline = title->CurrentMaterial();
  settings->SetSelectedLocale(*settings->GetLocale("de"));
  // Compares pointers, so a different material with the same name would fail.
  EXPECT_EQ(title->CurrentMaterial(), serifOutline);
}

TEST_F(FontPresetTest, AnEntryWithoutPresetsInTheLocaleUsesThoseOfEnglish) {
  auto* title = MakeTitle();
  title->SetCurrentFont(Load<Engine::FontAsset>("Fonts/Sans"), Load<Engine::FontMaterial>("Fonts/Sans SDF Outline"));

  settings->SetSelectedLocale(*settings->GetLocale("fr"));

  // "en" lists a Mono outline among Sans's presets, and it is found by its name.
  EXPECT_EQ(title->CurrentFont()->name(), "Mono SDF");
  EXPECT_EQ(title->CurrentMaterial()->name(), "Mono SDF Outline");
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
