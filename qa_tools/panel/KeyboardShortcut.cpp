/*
 * Turns a key and a function name into two display texts.
 */
#include "qa_tools/panel/KeyboardShortcut.hpp"

namespace QATools {

void KeyboardShortcut::Setup(Engine::KeyCode key, const std::string& function) {
  keyText_ = Engine::EnumToString(key);
  functionNameText_ = function;
}

}  // namespace QATools
