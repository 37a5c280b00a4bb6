#pragma once

#include <mutex>
#include <string>

#include "platform/os/IClipboard.hpp"

namespace Engine {

// The clipboard of a run without a window: the text stays inside the process.
class InMemoryClipboard : public IClipboard {
 public:
  void SetText(const std::string& text) override {
    std::lock_guard lock(mutex_);
    text_ = text;
  }
  std::string GetText() const override {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace Engine
