#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PhysicsRaycaster.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

// An orthographic camera looking along +z from z = -10, 100 × 100 pixels, 10 pixels a world
// unit, the world origin in the middle of the screen. Its camera pointer is only an identity to
// compare (the event system never looks through it), so it points at storage that is no camera.
class OrthoStandIn final : public Engine::IPointerCamera {
 public:
  Engine::Camera* camera() const override { return reinterpret_cast<Engine::Camera*>(identity_.data()); }
  std::optional<Engine::Ray> ScreenPointToRay(Engine::Vector2 screen) const override {
    return Engine::Ray{{(screen.x - 50.0f) / 10.0f, (screen.y - 50.0f) / 10.0f, -10.0f}, {0, 0, 1}};
  }
  std::optional<Engine::Vector2> WorldToScreenPoint(Engine::Vector3 world) const override {
    return Engine::Vector2{world.x * 10.0f + 50.0f, world.y * 10.0f + 50.0f};
  }

 private:
  alignas(Engine::Camera) mutable std::array<std::byte, sizeof(Engine::Camera)> identity_{};
};

// Writes every pointer event it receives as "<kind> <object> <pointer id>" into a shared log,
// and keeps the last event data.
class PointerRecorder final : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IDragHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::ICancelHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}

  void OnPointerDown(Engine::PointerEventData& data) override { Record("down", data); }
  void OnDrag(Engine::PointerEventData& data) override { Record("drag", data); }
  void OnPointerUp(Engine::PointerEventData& data) override { Record("up", data); }
  void OnPointerClick(Engine::PointerEventData& data) override { Record("click", data); }
  void OnCancel(Engine::PointerEventData& data) override { Record("cancel", data); }

  std::vector<Engine::PointerEventData> received;

 private:
  void Record(const char* kind, const Engine::PointerEventData& data) {
    log_->push_back(std::string(kind) + " " + gameObject().name() + " " + std::to_string(data.pointerId));
    received.push_back(data);
  }
  std::vector<std::string>* log_;
};

// A headless engine with an event system looking through OrthoStandIn, a physics raycaster
// on the BoardUnit layer, and board units: objects with a recorder whose box collider sits on
// a child, as the game's units carry theirs.
struct PointerFixture {
  PointerFixture() {
    host.Events().SetPointerCamera(camera);
    GameObject* eye = GameObject::Create("Main Camera");
    raycaster = eye->AddComponent<Engine::PhysicsRaycaster>();
    raycaster->SetEventMask(Engine::LayerMask::GetMask("BoardUnit"));
  }

  PointerRecorder* Unit(const char* name, Engine::Vector3 at) {
    GameObject* unit = GameObject::Create(name);
    unit->transform().SetPosition(at);
    auto* recorder = unit->AddComponent<PointerRecorder>(&log);
    GameObject* hitBox = GameObject::Create(std::string(name) + " hit box", unit);
    hitBox->SetLayer(Engine::LayerMask::NameToLayer("BoardUnit"));
    hitBox->AddComponent<Engine::BoxCollider>();
    return recorder;
  }

  // The log of the events the next frame delivers.
  std::vector<std::string> Frame() {
    log.clear();
    host.StepFrame();
    return log;
  }

  using GameObject = Engine::GameObject;
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
  std::shared_ptr<OrthoStandIn> camera = std::make_shared<OrthoStandIn>();
  Engine::PhysicsRaycaster* raycaster = nullptr;
  std::vector<std::string> log;
};

}  // namespace Vantorel::Testing
