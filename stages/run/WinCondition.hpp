#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/text/EnumNames.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

enum class WinConditionType : int32_t { AllUnits = 100, SpecificUnit = 200 };
ENGINE_ENUM_NAMES(WinConditionType, {WinConditionType::AllUnits, "AllUnits"},
                  {WinConditionType::SpecificUnit, "SpecificUnit"});

// Decides, each time a unit leaves the board, whether the room is won.
class WinConditionStrategy {
 public:
  virtual ~WinConditionStrategy() = default;
  virtual bool HasWon() const = 0;
};

// Won once no enemy is left on the board.
class AllUnitsWinConditionStrategy final : public WinConditionStrategy {
 public:
  bool HasWon() const override;
};

// Won once the one enemy is gone, dead or defeated (a defeated unit may still be on the board).
class SpecificUnitWinConditionStrategy final : public WinConditionStrategy {
 public:
  explicit SpecificUnitWinConditionStrategy(Core::Units::BoardUnit* boardUnit);
  bool HasWon() const override;

 private:
  Engine::Ref<Core::Units::BoardUnit> boardUnit_;
};

// How an encounter's room is won.
struct WinConditionArgs {
  WinConditionType winConditionType = WinConditionType::AllUnits;

  WinConditionType GetWinConditionType() const { return winConditionType; }
  // An unknown or misconfigured type logs an error under "Stage" and falls back to all units.
  std::unique_ptr<WinConditionStrategy> GetWinConditionStrategy() const;
  static std::unique_ptr<WinConditionStrategy> GetDefaultWinCondition(const std::string& message);

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
