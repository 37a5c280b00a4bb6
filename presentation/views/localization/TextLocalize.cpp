/*
 * Hands a plain key to the LocalizeText of the same object, looked up once and then kept, with an
 * empty table name so that the default string table is used.
 */
#include "presentation/views/localization/TextLocalize.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Localization::Migration {

void TextLocalize::Deserialize(const Engine::FieldReader& fields) { fields.Read("key", key_); }

void TextLocalize::Awake() {
  if (!key_.empty()) SetKey(key_);
}

void TextLocalize::SetKey(const std::string& key) {
  key_ = key;
  if (!localizeText_) localizeText_ = GetComponent<LocalizeText>();
  if (!localizeText_) throw std::logic_error("TextLocalize on '" + name() + "' needs a LocalizeText on the same object");
  localizeText_->SetKey(key, {});
}

}  // namespace BrannicGames::Localization::Migration
