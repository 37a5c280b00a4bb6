/*
 * Loads the arena's tint colours from content and hands them out by layer. Deserialize passes each
 * field through ReadColor32, which checks it before storing, and ColorOf later maps a layer to the
 * stored field.
 */
#include "battle_view/arena/GameplayColorTintConfig.hpp"

#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

namespace {
// A field that Read does not deliver leaves the colour as it was. A list such as [300, 0, 0, 255]
// throws before out is touched, so a bad entry never leaves a half-written colour.
void ReadColor32(const Engine::FieldReader& fields, const char* name, Engine::Color32& out) {
  std::vector<int> channels;
  if (!fields.Read(name, channels)) return;
  if (channels.size() != 4) throw std::invalid_argument(std::string(name) + ": a colour needs four channels 0..255");
  // Checked while the channels are still ints: the cast to uint8_t below would silently turn 256
  // into 0.
  for (int channel : channels) {
    if (channel < 0 || channel > 255) throw std::invalid_argument(std::string(name) + ": channels are 0..255");
  }
  out = Engine::Color32{static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2]),
                        static_cast<uint8_t>(channels[3])};
}
}  // namespace

void GameplayColorTintConfig::Deserialize(const Engine::FieldReader& fields) {
  Asset::Deserialize(fields);
  ReadColor32(fields, "Ground", Ground);
  ReadColor32(fields, "Ground_Secondary", Ground_Secondary);
  ReadColor32(fields, "Arena", Arena);
  ReadColor32(fields, "Walls_Main", Walls_Main);
  ReadColor32(fields, "Walls_Secondary", Walls_Secondary);
  ReadColor32(fields, "Props_Main", Props_Main);
  ReadColor32(fields, "Props_Secondary", Props_Secondary);
  ReadColor32(fields, "Decoration_Extra", Decoration_Extra);
}

Engine::Color32 GameplayColorTintConfig::ColorOf(SpriteTintingLayer layer) const {
  switch (layer) {
    case SpriteTintingLayer::Ground: return Ground;
    case SpriteTintingLayer::Arena: return Arena;
    case SpriteTintingLayer::Walls_Main: return Walls_Main;
    case SpriteTintingLayer::Walls_Secondary: return Walls_Secondary;
    case SpriteTintingLayer::Props_Main: return Props_Main;
    case SpriteTintingLayer::Props_Secondary: return Props_Secondary;
    case SpriteTintingLayer::Decoration_Extra: return Decoration_Extra;
    case SpriteTintingLayer::Ground_Secondary: return Ground_Secondary;
  }
  // Reached only by a value that matches none of the eight layers, which is possible because
  // SpriteListTinting casts plain integers to the enum.
  throw std::out_of_range("No tint layer " + std::to_string(static_cast<int>(layer)));
}

}  // namespace Vantorel
