/*
 * Finds sprites by index and fetches the content's default sprite asset. At() and Default() answer
 * null when there is nothing to give, so callers test for it, while Deserialize() throws on a bad
 * list.
 */
#include "platform/ui/TextSpriteAsset.hpp"

#include <string>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

const UiSprite* TextSpriteAsset::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sprites_.size()) return nullptr;
  // Points into sprites_, so it holds only until the list is replaced.
  return &sprites_[static_cast<size_t>(index)];
}

std::shared_ptr<TextSpriteAsset> TextSpriteAsset::Default() {
  ContentDatabase* database = ContentDatabase::Current();
  const std::string address(DefaultAddress);
  if (!database || !database->FindByAddress(address)) return nullptr;
  // The database keeps what it loaded, so asking again each frame costs a lookup; a broken
  // asset is reported once, not every frame.
  thread_local bool reported = false;
  try {
    auto asset = std::dynamic_pointer_cast<TextSpriteAsset>(database->LoadByAddress(address));
    if (!asset && !reported) Log::Error("The default text sprite asset '" + address + "' is not a TextSpriteAsset");
    // Once set, the flag stays set for this thread, even if a later load succeeds.
    reported = reported || !asset;
    return asset;
  } catch (const ContentException& error) {
    if (!reported) Log::Error(std::string("The default text sprite asset cannot be loaded: ") + error.what());
    reported = true;
    return nullptr;
  }
}

void TextSpriteAsset::Deserialize(const FieldReader& fields) {
  fields.Read("sprites", sprites_);
  for (size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i].image.empty()) {
      // The reported number counts from 0, as the N of a sprite tag does.
      fields.Scope("sprites").Fail("sprite " + std::to_string(i) + " names no image");
    }
  }
}

}  // namespace Engine
