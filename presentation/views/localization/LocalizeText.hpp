#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/localization/FontAsset.hpp"
#include "platform/localization/LocalizedReference.hpp"
#include "platform/ui/Text.hpp"

namespace BrannicGames::Localization {

// The material and font a label used before its last font change.
struct MaterialPreset {
  std::shared_ptr<Engine::FontMaterial> material;
  std::shared_ptr<Engine::FontAsset> font;
};

// Shows the translation of one key on the text of its object, and the language's font, and
// follows the selected locale. The tables are preloaded when the localisation service starts,
// so a label never waits for them; one enabled before that shows its text once they are.
//   {"$type": "LocalizeText", "key": {"table": "General", "entry": "rarity_common"},
//    "font": {"table": "Fonts", "entry": "Body"}}
class LocalizeText : public Engine::Behaviour {
 public:
  const Engine::LocalizedString& Key() const { return key_; }
  const Engine::LocalizedAsset<Engine::FontAsset>& Font() const { return font_; }
  // Binds the label to the key of the table (the package's default string table when empty)
  // and shows its translation at once.
  void SetKey(const std::string& key, const std::string& table = {});

  const MaterialPreset& LastMaterialPreset() const { return lastMaterialPreset_; }
  // The font and material the label's text is drawn with (none until a font change).
  const std::shared_ptr<Engine::FontAsset>& CurrentFont() const { return currentFont_; }
  const std::shared_ptr<Engine::FontMaterial>& CurrentMaterial() const { return currentMaterial_; }
  void SetCurrentFont(std::shared_ptr<Engine::FontAsset> font, std::shared_ptr<Engine::FontMaterial> material);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> ShowOncePreloaded(LocalizeText* self, Engine::CancellationToken token);
  void FindComponents();
  void ShowCurrentTranslation();
  void ListenToKey();
  void StopListeningToKey();
  void OnTextChanged(const std::string& translation);
  void OnFontChanged(const std::shared_ptr<Engine::FontAsset>& font, const Engine::Locale& locale);

  Engine::LocalizedString key_;
  Engine::LocalizedAsset<Engine::FontAsset> font_;
  Engine::Ref<Engine::Text> text_;
  Engine::Ref<Engine::Text> richText_;
  MaterialPreset lastMaterialPreset_;
  std::shared_ptr<Engine::FontAsset> currentFont_;
  std::shared_ptr<Engine::FontMaterial> currentMaterial_;
  std::optional<Engine::Subscription> keySubscription_;
  std::optional<Engine::Subscription> fontSubscription_;
};

}  // namespace BrannicGames::Localization
