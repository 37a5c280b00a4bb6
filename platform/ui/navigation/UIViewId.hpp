#pragma once

#include <string>

namespace Engine {
class FieldReader;
}

namespace Engine::UINavigation {

// How navigation graphs name a view or a progress indicator: a category and a name within it,
// stored as {"Category": "Loading", "Name": "Intermediate"}.
struct UIViewId {
  std::string Category;
  std::string Name;

  void Deserialize(const FieldReader& fields);
  bool operator==(const UIViewId&) const = default;
};

}  // namespace Engine::UINavigation
