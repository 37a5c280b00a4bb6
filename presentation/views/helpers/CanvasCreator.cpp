/*
 * Gives its object a canvas and a ray caster, and separately puts a template's instance under a
 * chosen parent. The two steps do not depend on each other, and RemoveCanvasAndTemplate takes back
 * what they made. Only the latest of each is remembered, so a removal belongs between two
 * creations.
 */
#include "presentation/views/helpers/CanvasCreator.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"
#include "platform/core/SceneManager.hpp"

namespace Vantorel::View::Common {

namespace {

// Gives 0 when no active canvas is found. The first one found sets the value whatever its sign, so
// canvases at -5 and -3 give -3 and not 0.
int HighestActiveSortingOrder(Engine::SceneManager& scenes) {
  int highest = 0;
  bool any = false;
  for (const Engine::Scene& scene : scenes.GetLoadedScenes()) {
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
      for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(false)) {
        if (!canvas->isActiveAndEnabled()) continue;
        highest = any ? std::max(highest, canvas->sortingOrder()) : canvas->sortingOrder();
        any = true;
      }
    }
  }
  return highest;
}

}  // namespace

void CanvasCreator::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("templateToSpawn", templateToSpawn_);
  fields.Read("templateLocalPosition", templateLocalPosition_);
  fields.Read("templateParent", templateParent_);
}

void CanvasCreator::ConfigureTemplate(std::shared_ptr<Engine::ObjectTemplate> templateToSpawn,
                                      Engine::Vector2 localPosition, Engine::RectTransform* parent) {
  templateToSpawn_ = std::move(templateToSpawn);
  templateLocalPosition_ = localPosition;
  templateParent_ = parent;
}

// With active canvases at 0 and 20 the new one gets 30. The order is worked out once, so a canvas
// raised later can still end up above it.
void CanvasCreator::CreateCanvasWithCustomSettings() {
  canvas_ = gameObject().AddComponent<Engine::Canvas>();
  canvas_->SetOverrideSorting(true);
  // Every canvas of ours is a screen-space overlay. The new one counts itself (order 0).
  canvas_->SetSortingOrder(HighestActiveSortingOrder(gameObject().manager()) + 10);
  graphicRaycaster_ = gameObject().AddComponent<Engine::GraphicRaycaster>();
}

void CanvasCreator::SpawnTemplate() {
  // Both the template and its parent are needed; without either nothing is spawned.
  if (!templateToSpawn_ || !templateParent_) return;
  Engine::GameObject* instance = templateToSpawn_->Instantiate(&templateParent_->transform());
  // A UI instance is placed by its rect transform, anything else by its transform.
  if (auto* rect = instance->GetComponent<Engine::RectTransform>()) {
    rect->SetLocalPosition(templateLocalPosition_);
  } else {
    instance->transform().SetLocalPosition(Engine::Vector3(templateLocalPosition_.x, templateLocalPosition_.y, 0));
  }
  spawnedInstance_ = instance;
}

void CanvasCreator::RemoveCanvasAndTemplate() {
  // The parts go in the reverse order of their creation, ray caster before canvas. Each reference
  // is tested, so this also works when only one of the two steps was run.
  if (graphicRaycaster_) Engine::Object::Destroy(graphicRaycaster_.Get());
  if (canvas_) Engine::Object::Destroy(canvas_.Get());
  if (spawnedInstance_) Engine::Object::Destroy(spawnedInstance_.Get());
}

}  // namespace Vantorel::View::Common
