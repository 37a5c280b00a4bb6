#pragma once

#include <memory>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Vantorel::View::Common {

// Lifts its object onto a canvas of its own above every other one, on demand from a wired event
// (a tutorial hand over a button, say), and puts a template's instance on it.
//   {"$type": "CanvasCreator", "templateToSpawn": {"$ref": "Templates/Hand"},
//    "templateLocalPosition": [0, 40], "templateParent": {"$id": 6},
//    "onSomething": [{"target": 1, "component": "CanvasCreator", "operation": "CreateCanvasWithCustomSettings"}]}
class CanvasCreator : public Engine::Behaviour {
 public:
  // Texture coordinates 1 to 3, normal and tangent: what the game's UI shaders read. Our canvas
  // draws with every channel, so the mask is kept only to say what the canvas must supply.
  static constexpr int kAdditionalShaderChannels = 31;

  // A canvas that overrides its parents' sorting, ordered 10 above the highest active canvas of
  // the loaded scenes (itself included, so at least 10), and a ray caster so it takes taps.
  void CreateCanvasWithCustomSettings();
  void SpawnTemplate();
  void RemoveCanvasAndTemplate();

  Engine::Canvas* canvas() const { return canvas_.Get(); }
  Engine::GameObject* spawnedInstance() const { return spawnedInstance_.Get(); }
  Engine::GraphicRaycaster* graphicRaycaster() const { return graphicRaycaster_.Get(); }
  void ConfigureTemplate(std::shared_ptr<Engine::ObjectTemplate> templateToSpawn, Engine::Vector2 localPosition,
                         Engine::RectTransform* parent);

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::shared_ptr<Engine::ObjectTemplate> templateToSpawn_;
  Engine::Vector2 templateLocalPosition_{0, 0};
  Engine::Ref<Engine::RectTransform> templateParent_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::GameObject> spawnedInstance_;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster_;
};

}  // namespace Vantorel::View::Common
