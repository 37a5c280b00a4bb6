/*
 * Gets the bare class name from the object's runtime type, falling back to the mangled name if
 * demangling fails.
 */
#include "app_core/game_states/StateClassName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Vantorel {

std::string StateClassName(const IGameState& state) {
  const char* mangled = typeid(state).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  const std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
  // Drop the namespaces of the class itself, not those inside template arguments.
  size_t depth = 0;
  size_t start = 0;
  // For "N::A<M::B>", start becomes 3 after the first "::", the one at depth 1 is skipped, and
  // "A<M::B>" remains.
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>' && depth > 0) --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace Vantorel
