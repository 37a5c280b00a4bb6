/*
 * Keeps one label's text and font in step with the selected locale. OnEnable subscribes to changes
 * of the key and the font, and OnDisable drops both subscriptions. Each translation, whether it
 * comes from the key's handler, from SetKey or from the wait for the preload, ends in
 * OnTextChanged, which filters it and sets it on the text component. Font changes take their own
 * path through OnFontChanged, which also seeks a material matching the previous look. The two
 * optional subscriptions record what is registered, so neither is added twice.
 */
#include "presentation/views/localization/LocalizeText.hpp"

#include "platform/localization/TableEntryReferenceCodec.hpp"
#include "presentation/views/localization/FontMaterialNames.hpp"
#include "presentation/views/localization/FontMaterialPresetMetadata.hpp"
#include "presentation/views/localization/LineEscapeFilter.hpp"
#include "presentation/views/localization/MetadataFinder.hpp"

namespace BrannicGames::Localization {

void LocalizeText::Deserialize(const Engine::FieldReader& fields) {
  Engine::TableEntryReference key;
  if (fields.Read("key", key)) key_ = Engine::LocalizedString(key.tableCollectionName, key.entryKey);
  Engine::TableEntryReference font;
  if (fields.Read("font", font)) font_ = Engine::LocalizedAsset<Engine::FontAsset>(font);
  fields.Read("text", text_);
  fields.Read("richText", richText_);
}

// Fills only slots that are still empty, so references given in the content win over the object's
// own component. OnTextChanged calls this again, so a component missing at Awake can still be
// found later.
void LocalizeText::FindComponents() {
  // Our one text component draws plain and rich text; its richText flag says which it is.
  if (!richText_) {
    auto* own = GetComponent<Engine::Text>();
    if (own && own->richText()) richText_ = own;
  }
  if (!text_) {
    auto* own = GetComponent<Engine::Text>();
    if (own && !own->richText()) text_ = own;
  }
}

void LocalizeText::Awake() { FindComponents(); }

void LocalizeText::OnEnable() {
  ListenToKey();
  if (!fontSubscription_) {
    fontSubscription_ = font_.AddAssetChangedHandler([this](const std::shared_ptr<Engine::FontAsset>& font) {
      auto settings = Engine::LocalizationSettings::Current();
      if (settings && settings->SelectedLocale()) OnFontChanged(font, *settings->SelectedLocale());
    });
  }
  auto settings = Engine::LocalizationSettings::Current();
  if (settings && !settings->IsPreloaded()) ShowCurrentTranslation();
}

void LocalizeText::ShowCurrentTranslation() {
  if (key_.IsEmpty()) return;
  auto settings = Engine::LocalizationSettings::Current();
  if (!settings) return;
  if (settings->IsPreloaded()) {
    OnTextChanged(key_.GetLocalizedString());
  } else if (isActiveAndEnabled()) {
    // Until the tables are there the label keeps what it shows rather than a missing-text mark.
    StartRoutine([this](Engine::CancellationToken token) { return ShowOncePreloaded(this, token); });
  }
}

Engine::Task<void> LocalizeText::ShowOncePreloaded(LocalizeText* self, Engine::CancellationToken token) {
  auto settings = Engine::LocalizationSettings::Current();
  if (!settings) co_return;
  Engine::Task<void> preloaded = settings->PreloadOperation();
  co_await preloaded;
  // Checked before self is touched, so a routine cancelled during the wait changes nothing. key_
  // is read only after this, so a SetKey made meanwhile shows the newer key.
  if (token.IsCancellationRequested()) co_return;
  self->OnTextChanged(self->key_.GetLocalizedString());
}

void LocalizeText::OnDisable() {
  StopListeningToKey();
  if (fontSubscription_) {
    font_.RemoveAssetChangedHandler(*fontSubscription_);
    // Cleared so that a later pass through OnDestroy removes nothing twice and the next OnEnable
    // subscribes again.
    fontSubscription_.reset();
  }
}

void LocalizeText::OnDestroy() { OnDisable(); }

void LocalizeText::ListenToKey() {
  if (keySubscription_) return;
  keySubscription_ = key_.AddStringChangedHandler([this](const std::string& translation) { OnTextChanged(translation); });
}

void LocalizeText::StopListeningToKey() {
  if (!keySubscription_) return;
  key_.RemoveStringChangedHandler(*keySubscription_);
  keySubscription_.reset();
}

void LocalizeText::SetKey(const std::string& key, const std::string& table) {
  std::string tableName = table;
  if (tableName.empty()) {
    auto settings = Engine::LocalizationSettings::Current();
    if (settings) tableName = settings->DefaultStringTableName();
  }
  // The subscription was made on the old key_, so it must be removed before key_ is replaced;
  // ListenToKey would also return early while it is still set.
  StopListeningToKey();
  key_ = Engine::LocalizedString(tableName, key);
  ListenToKey();
  ShowCurrentTranslation();
}

void LocalizeText::OnTextChanged(const std::string& translation) {
  if (IsDestroyed()) return;
  FindComponents();
  if (Engine::Text* rich = richText_.Get()) {
    rich->SetText(LineEscapeFilter::Filter(translation));
  } else if (Engine::Text* plain = text_.Get()) {
    plain->SetText(LineEscapeFilter::Filter(translation));
  }
}

void LocalizeText::SetCurrentFont(std::shared_ptr<Engine::FontAsset> font, std::shared_ptr<Engine::FontMaterial> material) {
  currentFont_ = std::move(font);
  currentMaterial_ = std::move(material);
  if (Engine::Text* rich = richText_.Get(); rich && currentFont_) rich->SetFont(currentFont_->family());
}

void LocalizeText::OnFontChanged(const std::shared_ptr<Engine::FontAsset>& font, const Engine::Locale& locale) {
  if (!font || !richText_ || currentFont_ == font) return;
  FindComponents();
  // Saved before SetCurrentFont overwrites both fields, since the wanted preset name below is
  // worked out from the old material and font.
  lastMaterialPreset_ = MaterialPreset{currentMaterial_, currentFont_};
  SetCurrentFont(font, font->material());
  auto settings = Engine::LocalizationSettings::Current();
  if (!settings) return;
  auto metadata = MetadataFinder::FindAssetTableEntryMetadata<FontMaterialPresetMetadata>(*settings, font_.Reference(), locale);
  if (!metadata) {
    if (const Engine::Locale* english = settings->GetLocale("en")) {
      metadata = MetadataFinder::FindAssetTableEntryMetadata<FontMaterialPresetMetadata>(*settings, font_.Reference(), *english);
    }
  }
  // With no earlier material or font there is no look to carry over, so the new font's own
  // material stays.
  if (!metadata || !lastMaterialPreset_.material || !lastMaterialPreset_.font) return;
  // The new font's pure name is joined with the old material's preset name, so the same styling is
  // sought under the new font. If no preset matches, the material set by SetCurrentFont remains.
  const std::string wanted = FontMaterialNames::GetPureFontName(*font) +
                             FontMaterialNames::GetPresetName(*lastMaterialPreset_.material, *lastMaterialPreset_.font);
  for (const auto& material : metadata->materialPresets) {
    if (material && material->name() == wanted) {
      currentMaterial_ = material;
      return;
    }
  }
}

}  // namespace BrannicGames::Localization
