#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/views/localization/LocalizeText.hpp"

namespace BrannicGames::Localization::Migration {

// Older screens name their label's key as plain text; this hands it to the LocalizeText that
// must sit on the same object.
//   {"$type": "TextLocalize", "key": "rarity_common"}
class TextLocalize : public Engine::Behaviour {
 public:
  const std::string& Key() const { return key_; }
  void SetKey(const std::string& key);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  std::string key_;
  Engine::Ref<LocalizeText> localizeText_;
};

}  // namespace BrannicGames::Localization::Migration
