#pragma once

#include <string>

#include "platform/os/IClipboard.hpp"

namespace Engine {

// The desktop's clipboard through SDL; usable while SDL's video is started (a window is open).
class SdlClipboard : public IClipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
};

}  // namespace Engine
