/*
 * Brings an overhead canvas part from hidden to shown. Awake hides it, settles which unit it
 * belongs to and starts a routine that waits for the unit's configuration, calls Setup, shows the
 * part and lets the canvas apply its state again.
 */
#include "battle_view/overhead/BoardUnitViewElement.hpp"

#include <typeindex>
#include <typeinfo>

#include "battle_view/overhead/BoardUnitCanvasView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "presentation/views/assets/MissingComponentException.hpp"

namespace Vantorel {

void BoardUnitViewElement::Deserialize(const Engine::FieldReader& fields) {
  ViewElement::Deserialize(fields);
  fields.Read("useNonHierarchicalBoardUnit", useNonHierarchicalBoardUnit);
  fields.Read("boardUnit", boardUnit);
}

BoardUnitViewElement::BoardUnit* BoardUnitViewElement::GetBoardUnitInHierarchy() const {
  auto* unit = gameObject().GetComponentInParent<BoardUnit>(true);
  if (!unit) {
    // typeid of *this gives the concrete part's type, so the error names the misplaced element, by
    // its registered name if it has one.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    const std::string typeName = type ? type->Name() : Engine::TypeRegistry::CppName(typeid(*this));
    throw ::Vantorel::View::Common::MissingComponentException("[" + typeName + "] Couldn't find BoardUnit in upper Hierarchy");
  }
  return unit;
}

void BoardUnitViewElement::Awake() {
  ViewElement::Awake();
  SetVisible(false);
  if (!useNonHierarchicalBoardUnit) boardUnit = GetBoardUnitInHierarchy();
  SetUpWhenConfigured(Engine::Ref<BoardUnitViewElement>(this)).Forget();
}

Engine::Task<void> BoardUnitViewElement::SetUpWhenConfigured(Engine::OwnerRef<BoardUnitViewElement> self) {
  // A part told to use a unit from the scene but given none stays hidden.
  if (!self->boardUnit) co_return;
  co_await self->boardUnit->ConfigSetupCompleteTask();
  // The unit can be destroyed during the wait, and the parts' Setup methods use it without
  // checking.
  if (!self->boardUnit) co_return;
  self->Setup();
  self->SetVisible(true);
  // A part that comes up after its canvas follows the canvas's current state.
  auto* canvas = self->gameObject().GetComponentInParent<BoardUnitCanvasView>(true);
  // The canvas is a view element itself and the search can return it, hence the comparison with
  // self.
  if (canvas && canvas != self.Get()) canvas->ReapplyViewState();
}

}  // namespace Vantorel
