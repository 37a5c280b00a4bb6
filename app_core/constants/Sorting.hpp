/*
 * Numbers the screen layers from background up to overlay and pairs each with its text name. The
 * values are spaced apart, so a layer can sit between two others, as SubPopup at 250 does between
 * Popup and Confirmation.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Constants {

// Sorting orders of the screen layers.
enum class Sorting : int32_t {
  Background = 0,
  SceneBase = 50,
  Wallet = 100,
  Popup = 200,
  SubPopup = 250,
  Confirmation = 300,
  Overlay = 400,
};
ENGINE_ENUM_NAMES(Sorting, {Sorting::Background, "Background"}, {Sorting::SceneBase, "SceneBase"},
                  {Sorting::Wallet, "Wallet"}, {Sorting::Popup, "Popup"}, {Sorting::SubPopup, "SubPopup"},
                  {Sorting::Confirmation, "Confirmation"}, {Sorting::Overlay, "Overlay"});

}  // namespace Constants
