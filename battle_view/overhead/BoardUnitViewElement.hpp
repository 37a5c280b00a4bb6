#pragma once

#include "battle/units/BoardUnit.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/views/common/ViewElement.hpp"

namespace Vantorel {

// A part of a board unit's overhead canvas. It hides itself when created, finds its unit (the
// one set in the scene, or the nearest unit among its parents), waits until the unit is
// configured, fills itself once (Setup) and shows itself; afterwards it follows the unit.
class BoardUnitViewElement : public ::Vantorel::View::Common::ViewElement {
 public:
  using BoardUnit = Core::Units::BoardUnit;

  bool useNonHierarchicalBoardUnit = false;
  Engine::Ref<BoardUnit> boardUnit;

  virtual void Setup() = 0;
  // MissingComponentException "[<type>] Couldn't find BoardUnit in upper Hierarchy" without one.
  BoardUnit* GetBoardUnitInHierarchy() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static Engine::Task<void> SetUpWhenConfigured(Engine::OwnerRef<BoardUnitViewElement> self);
};

// A part that shows nothing.
class BoardUnitEmptyViewElement : public BoardUnitViewElement {
 public:
  void Setup() override {}
};

}  // namespace Vantorel
