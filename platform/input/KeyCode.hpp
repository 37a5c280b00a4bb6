#pragma once

#include "platform/text/EnumNames.hpp"

namespace Engine {

// The keys the game reads. Escape is also what the device's back key arrives as. The letters,
// digits and function keys serve the development build's keyboard shortcuts (F1 is the tester
// panel's own key and never reaches the game).
enum class KeyCode {
  None = 0,
  Escape,
  Return,
  Space,
  // Letters A to Z, digits 0 to 9 and F2 to F12 follow each other, so a key can be counted from
  // the first of its run.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

ENGINE_ENUM_NAMES(KeyCode, {KeyCode::None, "None"},
                  {KeyCode::Escape, "Escape"},
                  {KeyCode::Return, "Return"},
                  {KeyCode::Space, "Space"},
                  {KeyCode::A, "A"},
                  {KeyCode::B, "B"},
                  {KeyCode::C, "C"},
                  {KeyCode::D, "D"},
                  {KeyCode::E, "E"},
                  {KeyCode::F, "F"},
                  {KeyCode::G, "G"},
                  {KeyCode::H, "H"},
                  {KeyCode::I, "I"},
                  {KeyCode::J, "J"},
                  {KeyCode::K, "K"},
                  {KeyCode::L, "L"},
                  {KeyCode::M, "M"},
                  {KeyCode::N, "N"},
                  {KeyCode::O, "O"},
                  {KeyCode::P, "P"},
                  {KeyCode::Q, "Q"},
                  {KeyCode::R, "R"},
                  {KeyCode::S, "S"},
                  {KeyCode::T, "T"},
                  {KeyCode::U, "U"},
                  {KeyCode::V, "V"},
                  {KeyCode::W, "W"},
                  {KeyCode::X, "X"},
                  {KeyCode::Y, "Y"},
                  {KeyCode::Z, "Z"},
                  {KeyCode::Alpha0, "Alpha0"},
                  {KeyCode::Alpha1, "Alpha1"},
                  {KeyCode::Alpha2, "Alpha2"},
                  {KeyCode::Alpha3, "Alpha3"},
                  {KeyCode::Alpha4, "Alpha4"},
                  {KeyCode::Alpha5, "Alpha5"},
                  {KeyCode::Alpha6, "Alpha6"},
                  {KeyCode::Alpha7, "Alpha7"},
                  {KeyCode::Alpha8, "Alpha8"},
                  {KeyCode::Alpha9, "Alpha9"},
                  {KeyCode::F2, "F2"},
                  {KeyCode::F3, "F3"},
                  {KeyCode::F4, "F4"},
                  {KeyCode::F5, "F5"},
                  {KeyCode::F6, "F6"},
                  {KeyCode::F7, "F7"},
                  {KeyCode::F8, "F8"},
                  {KeyCode::F9, "F9"},
                  {KeyCode::F10, "F10"},
                  {KeyCode::F11, "F11"},
                  {KeyCode::F12, "F12"});

}  // namespace Engine
