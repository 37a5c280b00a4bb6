#pragma once

#include <cstdint>

#include "platform/core/Behaviour.hpp"
#include "app_core/constants/Sorting.hpp"
#include "platform/ui/Canvas.hpp"

namespace Vantorel {

// Lifts its own canvas into a band: the canvas sorts by itself at its order plus the band.
class SortingLayer : public Engine::Behaviour {
 public:
  Constants::Sorting layer = Constants::Sorting::Background;

  void SetupSorting();
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override { SetupSorting(); }
};

// Puts its own canvas above the nearest canvas it sits in: its order plus that canvas's order.
class SortingOrderObject : public Engine::Behaviour {
 public:
  static constexpr const char* LogPrefix = "<color=yellow>SortingOrderOffsetter</color>: ";

  bool showDebugLogs = false;

  void Offset(Engine::Canvas* parentCanvas);
  Engine::Canvas* FindClosestParentCanvas();
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override { Offset(FindClosestParentCanvas()); }

 private:
  void DebugLog(const std::string& line) const;
};

}  // namespace Vantorel
