#pragma once

#include <string>

namespace Engine {

// The system clipboard's text.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // An empty text empties the clipboard.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

}  // namespace Engine
