#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's sorting layers in drawing order: world drawers on an earlier layer are drawn
// first, whatever their order in layer. "Default" is always layer 0. The game sets its list once
// at start-up; main thread only.
class SortingLayers {
 public:
  SortingLayers() = delete;

  static constexpr const char* kDefault = "Default";

  // The layers in order. "Default" is put first when the list leaves it out.
  // std::invalid_argument for an empty or repeated name, or "Default" anywhere but first.
  static void SetLayers(std::vector<std::string> names);
  static const std::vector<std::string>& Names();

  // The layer's place in the list. An unknown name is drawn on "Default", with one warning per
  // name so that a misspelt layer shows up without flooding the log every frame.
  static int NameToIndex(std::string_view name);

  // Changes whenever the list does, so that renderers can keep the index they looked up.
  static std::uint64_t Version();

  // Only "Default", and no name warned about yet.
  static void Reset();
};

// A drawer's sorting layer by name, with its place looked up again only when the list changes:
// the render world asks every drawer for it every frame.
class SortingLayerName {
 public:
  const std::string& name() const { return name_; }
  void Set(std::string name) {
    name_ = std::move(name);
    version_ = 0;
  }
  int Index() const {
    if (version_ != SortingLayers::Version()) {
      index_ = SortingLayers::NameToIndex(name_);
      version_ = SortingLayers::Version();
    }
    return index_;
  }

 private:
  std::string name_ = SortingLayers::kDefault;
  mutable std::uint64_t version_ = 0;
  mutable int index_ = 0;
};

}  // namespace Engine
