/*
 * Keeps one atomic pointer to the clipboard in use and falls back to an in-memory one while that
 * pointer is null.
 */
#include "platform/os/Clipboard.hpp"

#include <atomic>

#include "platform/os/InMemoryClipboard.hpp"

namespace Engine {
namespace {

InMemoryClipboard& Fallback() {
  static InMemoryClipboard clipboard;
  return clipboard;
}

std::atomic<IClipboard*>& Slot() {
  static std::atomic<IClipboard*> slot{nullptr};
  return slot;
}

}  // namespace

IClipboard& Clipboard::Current() {
  IClipboard* current = Slot().load();
  return current ? *current : Fallback();
}

void Clipboard::SetCurrent(IClipboard* clipboard) { Slot().store(clipboard); }

// The old pointer is read before the new one is stored; a null is kept as null, so the destructor
// brings the fallback back.
ScopedClipboard::ScopedClipboard(IClipboard& clipboard) : previous_(Slot().load()) { Clipboard::SetCurrent(&clipboard); }
ScopedClipboard::~ScopedClipboard() { Clipboard::SetCurrent(previous_); }

}  // namespace Engine
