#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app_core/reflection/ReflectionTools.hpp"

namespace Vantorel {

// Colour of a tester action's button, red, green, blue and alpha from 0 to 1.
struct TesterActionColour {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

// The tag that puts a static method on the testers' panel: a category, a label and a colour.
// Some labels show live state (whether a snapshot exists, say), so a label may be computed each
// time the panel asks for it.
class TesterAction {
 public:
  TesterAction(std::string category, std::string label, TesterActionColour colour = {})
      : category_(std::move(category)),
        label_([text = std::move(label)] { return text; }),
        colour_(colour) {}
  TesterAction(std::string category, std::function<std::string()> label, TesterActionColour colour = {})
      : category_(std::move(category)), label_(std::move(label)), colour_(colour) {}

  const std::string& Category() const { return category_; }
  std::string Label() const { return label_ ? label_() : std::string(); }
  TesterActionColour Colour() const { return colour_; }

 private:
  std::string category_;
  std::function<std::string()> label_;
  TesterActionColour colour_;
};

// Registers a tester action: RegisterTesterAction(TesterAction("database", "clear databases"),
// "DatabaseQATools::ClearDbQaTool", &DatabaseQATools::ClearDbQaTool).
inline void RegisterTesterAction(TesterAction action, std::string methodName, void (*method)()) {
  BrannicGames::BuildSetuper::Runtime::ReflectionTools::RegisterAttributedStaticVoidMethod(
      std::move(action), std::move(methodName), method);
}

// Every registered tester action, in registration order.
inline std::vector<std::pair<TesterAction, BrannicGames::BuildSetuper::Runtime::StaticVoidMethod>>
FindAllTesterActions() {
  return BrannicGames::BuildSetuper::Runtime::ReflectionTools::FindAllAttributedStaticVoidMethods<TesterAction>();
}

}  // namespace Vantorel
