#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BrannicGames::BuildSetuper::Runtime {

// A public static method without arguments or result, as the registry hands it out.
struct StaticVoidMethod {
  std::string Name;
  void (*Invoke)() = nullptr;
};

// C++ has no attributes to look up at run time, so a module that offers tagged static methods
// (data fixes, tester actions) registers each one here, with its tag, from an explicit
// registration function that start-up or the tool calls. Registration is explicit rather than
// done by static objects because the linker drops unreferenced objects of a static library.
//
// The registry is kept per tag type and is used on the main thread only.
class ReflectionTools {
 public:
  // Tags `method` with `attribute`. A method tagged twice is listed twice, as a method that
  // carries two attributes of one type is.
  template <class TAttribute>
  static void RegisterAttributedStaticVoidMethod(TAttribute attribute, std::string methodName, void (*method)()) {
    if (method == nullptr) {
      throw std::invalid_argument("A tagged method needs a function to call: '" + methodName + "'");
    }
    Registry<TAttribute>().emplace_back(std::move(attribute), StaticVoidMethod{std::move(methodName), method});
  }

  // Every method tagged with an attribute of type TAttribute, in registration order. The
  // result is a copy: registering more methods later does not change it.
  template <class TAttribute>
  static std::vector<std::pair<TAttribute, StaticVoidMethod>> FindAllAttributedStaticVoidMethods() {
    return Registry<TAttribute>();
  }

 private:
  template <class TAttribute>
  static std::vector<std::pair<TAttribute, StaticVoidMethod>>& Registry() {
    static std::vector<std::pair<TAttribute, StaticVoidMethod>> registry;
    return registry;
  }
};

}  // namespace BrannicGames::BuildSetuper::Runtime
