#pragma once

#include <cstdint>

#include "platform/core/Behaviour.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/ui/Canvas.hpp"

namespace Vantorel::Board {

// The bands of canvas sorting orders the screens stack in.
enum class SortingBand : int32_t {
  Background = 0,
  SceneBase = 50,
  Wallet = 100,
  Popup = 200,
  SubPopup = 250,
  Confirmation = 300,
  Overlay = 400,
};

ENGINE_ENUM_NAMES(SortingBand, {SortingBand::Background, "Background"}, {SortingBand::SceneBase, "SceneBase"},
                  {SortingBand::Wallet, "Wallet"}, {SortingBand::Popup, "Popup"}, {SortingBand::SubPopup, "SubPopup"},
                  {SortingBand::Confirmation, "Confirmation"}, {SortingBand::Overlay, "Overlay"});

// Lifts its own canvas into a band: the canvas sorts by itself at its order plus the band.
class SortingLayer : public Engine::Behaviour {
 public:
  SortingBand layer = SortingBand::Background;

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

}  // namespace Vantorel::Board
