#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_view/arena/PhysicsLayer.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/PhysicsRaycaster.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/LayerMask.hpp"
#include "tests/platform/input/PointerFixture.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Board {

using Vantorel::DraggableObject;
using Vantorel::DraggableObject3D;
using Vantorel::DroppableAreaController;

// A board seen by the tests' orthographic camera (10 pixels a world unit, the origin in the
// middle of a 100 × 100 screen): presses reach objects on "BoardUnit", the draggables' rays find
// droppable areas on "PlayerInput". Every area event is written to `log` as
// "<event> <area>" and every drag end as "end <object>".
struct BoardFixture {
  BoardFixture() {
    DraggableObject::DraggableBeingDraggedCount = 0;
    host.Events().SetPointerCamera(camera);
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    auto* raycaster = eye->AddComponent<Engine::PhysicsRaycaster>();
    raycaster->SetEventMask(Vantorel::PhysicsLayer::BoardUnitMask());
  }
  ~BoardFixture() { DraggableObject::DraggableBeingDraggedCount = 0; }

  // An area of the given size centred on `at`.
  DroppableAreaController* Area(const std::string& name, Engine::Vector3 at, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    object->SetLayer(Engine::LayerMask::NameToLayer(Vantorel::PhysicsLayer::PlayerInputLayerName));
    object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    auto* area = object->AddComponent<DroppableAreaController>();
    area->OnPickedUp.Add([this, name](DraggableObject*) { log.push_back("pickedUp " + name); });
    area->OnDropped.Add([this, name](DraggableObject*) { log.push_back("dropped " + name); });
    area->OnHovering.Add([this, name](DraggableObject*) { log.push_back("hovering " + name); });
    area->OnHoverEnded.Add([this, name](DraggableObject*) { log.push_back("hoverEnded " + name); });
    return area;
  }

  // A unit-like object with a one-unit hit box on "BoardUnit" and a draggable set up with the
  // given drag-end behaviour (none: the draggable's own).
  DraggableObject3D* Draggable(const std::string& name, Engine::Vector3 at,
                               DraggableObject::OnDragEndedDelegate onDragEnded = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    object->SetLayer(Engine::LayerMask::NameToLayer(Vantorel::PhysicsLayer::BoardUnitLayerName));
    object->AddComponent<Engine::BoxCollider>();
    auto* draggable = object->AddComponent<DraggableObject3D>();
    draggable->OnDragEndEvent.Add([this, name] { log.push_back("end " + name); });
    draggable->Setup(nullptr, std::move(onDragEnded));
    return draggable;
  }

  std::vector<std::string> Frame() {
    log.clear();
    host.StepFrame();
    return log;
  }

  Engine::EventSystem& Events() { return host.Events(); }

  // Declared first so that it outlives the objects that write into it while the host ends.
  std::vector<std::string> log;
  EngineHost host;
  std::shared_ptr<OrthoStandIn> camera = std::make_shared<OrthoStandIn>();
};

}  // namespace Vantorel::Testing::Board
