#pragma once

#include "platform/os/IClipboard.hpp"

namespace Engine {

// The clipboard the game writes to: the window's (SDL's) while a window is open, an in-memory
// one otherwise.
class Clipboard {
 public:
  static IClipboard& Current();
  // Null puts the in-memory clipboard back. The clipboard must outlive its use.
  static void SetCurrent(IClipboard* clipboard);
};

// Puts a clipboard in place for a scope and restores the previous one.
class ScopedClipboard {
 public:
  explicit ScopedClipboard(IClipboard& clipboard);
  ~ScopedClipboard();
  ScopedClipboard(const ScopedClipboard&) = delete;
  ScopedClipboard& operator=(const ScopedClipboard&) = delete;

 private:
  IClipboard* previous_;
};

}  // namespace Engine
