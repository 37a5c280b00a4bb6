// Building the draw list of a scene that did not change allocates nothing once warm: no
// component lists, no copied paths, runs or property blocks, no per-level clip lists.
// Counted through the address sanitizer's allocation hook, so it runs in sanitized builds
// (the test builds) and is skipped elsewhere; bench/render reports the same count in Release.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/WorldText.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSprite.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define VANTOREL_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOREL_COUNTS_ALLOCATIONS 1
#endif
#endif

#ifdef VANTOREL_COUNTS_ALLOCATIONS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                          void (*free_hook)(const volatile void*));
#endif

namespace {

// Allocations made by this thread while counting; other threads of the test program are not
// counted.
thread_local bool counting = false;
thread_local long counted = 0;

#ifdef VANTOREL_COUNTS_ALLOCATIONS
void CountAllocation(const volatile void*, std::size_t) {
  if (counting) ++counted;
}
void IgnoreFree(const volatile void*) {}
#endif

bool StartCountingAllocations() {
#ifdef VANTOREL_COUNTS_ALLOCATIONS
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
  return installed;
#else
  return false;
#endif
}

std::string* allocated = nullptr;

template <class Build>
long AllocationsOf(Build build) {
  counted = 0;
  counting = true;
  build();
  counting = false;
  return counted;
}

// A fixed-size element centred on its parent.
Engine::RectTransform* MakeBox(Engine::GameObject* parent, const char* name, Engine::Vector2 size, Engine::Vector2 at = {}) {
  auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

class DrawListAllocationTest : public Vantorel::Testing::Render::RenderTest {};

TEST_F(DrawListAllocationTest, AnUnchangedSceneBuildsItsListWithoutAllocating) {
  if (!StartCountingAllocations()) GTEST_SKIP() << "allocations are counted in sanitized builds only";
  // The world: plain, turned, scaled and skewed sprites, a child of a moved parent, a world text.
  auto knight = Engine::Sprite::Make("Art/Units/Knight-with-a-long-file-name.svg", {1, 1}, {0.5f, 0});
  Engine::GameObject* parent = Engine::GameObject::Create("Parent");
  parent->transform().SetPosition({1, 1, 0});
  parent->transform().SetRotation(Engine::Quaternion::Euler(0, 0, 20));
  for (int i = 0; i < 6; ++i) {
    Engine::GameObject* unit = Engine::GameObject::Create("Unit", i % 2 == 0 ? parent : nullptr);
    unit->transform().SetLocalPosition({static_cast<float>(i) * 0.5f, 0, 0});
    if (i % 3 == 0) unit->transform().SetLocalScale({1.5f, 1.5f, 1});
    auto* renderer = unit->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(knight);
    renderer->SetFlipX(i % 2 == 1);
    if (i == 4) renderer->SetFloat("_OffsetX", 0.25f);
  }
  Engine::GameObject* number = Engine::GameObject::Create("Damage number");
  number->AddComponent<Engine::WorldText>()->SetText("a number long enough to leave the small buffer");

  // The UI: a faded group, a scroll view cutting its content, images and rich-text labels.
  Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* group = MakeBox(canvas, "Group", {800, 800});
  group->gameObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
  Engine::RectTransform* view = MakeBox(&group->gameObject(), "View", {400, 400});
  Engine::RectTransform* content = MakeBox(&view->gameObject(), "Content", {400, 1200});
  auto* scroll = view->gameObject().AddComponent<Engine::ScrollRect>();
  scroll->SetContent(content);
  for (int i = 0; i < 4; ++i) {
    Engine::RectTransform* row =
        MakeBox(&content->gameObject(), "Row", {380, 100}, {0, 300.0f - 120.0f * static_cast<float>(i)});
    row->gameObject().AddComponent<Engine::Image>()->SetSprite(
        Engine::UiSprite{"UI/Row", "Art/UI/A-panel-background-with-a-long-name.svg"});
    Engine::RectTransform* label = MakeBox(&row->gameObject(), "Label", {360, 80});
    label->gameObject().AddComponent<Engine::Text>()->SetText("<b>Gold</b> <color=#ffcc00>12,345</color> and more words");
  }

  for (int i = 0; i < 3; ++i) Frame();
  const Engine::DrawList& before = Engine::RenderWorld::Current().LastFrame();
  const size_t commands = before.size();
  ASSERT_EQ(commands, 15U) << "six sprites, a world text, four images and four labels";

  // The count sees allocations when there are some: a long string and its characters.
  ASSERT_EQ(AllocationsOf([] { allocated = new std::string(64, 'x'); }), 2);
  delete allocated;
  const long allocations = AllocationsOf([] { Engine::RenderWorld::Current().BuildFrame(); });
  EXPECT_EQ(allocations, 0) << "allocations in one frame's draw list of an unchanged scene";
  EXPECT_EQ(Engine::RenderWorld::Current().LastFrame().size(), commands);
}

}  // namespace
