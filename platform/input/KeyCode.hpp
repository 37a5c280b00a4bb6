#pragma once

namespace Engine {

// The keys the game reads. Escape is also what the device's back key arrives as.
enum class KeyCode {
  None = 0,
  Escape,
  Return,
  Space,
};

}  // namespace Engine
