#pragma once

#include <string>

#include "platform/input/KeyCode.hpp"

namespace QATools {

// One line of the tester panel's "Keyboard Shortcuts": the key and what it runs.
class KeyboardShortcut {
 public:
  void Setup(Engine::KeyCode key, const std::string& function);

  const std::string& KeyText() const { return keyText_; }
  const std::string& FunctionNameText() const { return functionNameText_; }

 private:
  std::string keyText_;
  std::string functionNameText_;
};

}  // namespace QATools
