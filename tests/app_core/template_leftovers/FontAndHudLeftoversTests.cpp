/*
 * Runs two components through a real scene start and checks what they do to the labels and icons
 * beside them. A font manager is loaded from content and handed to a FontController, which applies
 * it to its own label in the first frame. LowerHudManager is configured with a button, icon and
 * caption, and in its first frame chooses their look from the button's state.
 */
#include <gtest/gtest.h>

#include "app_core/template_leftovers/FontController.hpp"
#include "app_core/template_leftovers/FontManager.hpp"
#include "app_core/template_leftovers/LowerHudManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Vantorel::Testing::EngineHost;

TEST(FontLeftovers, AControllerGivesItsLabelTheManagersFontAndSizeWhenTheSceneBegins) {
  EngineHost host;  // the game's content: its font manager over DejaVu Sans
  Engine::ScopedLogCapture log;
  auto managerTask = host.Content().LoadAssetAsync<BrannicGames::FontManager>("Fonts/DefaultFontManager");
  // The load completes over frames, so the host is stepped, 10 frames at most, before the result
  // is read.
  host.StepUntil([&] { return managerTask.IsCompleted(); }, 10);
  auto manager = managerTask.GetResult();
  auto* label = Engine::GameObject::Create("Label");
  auto* text = label->AddComponent<Engine::Text>();
  // Starts with another font, so DejaVuSans can only have come from the manager.
  text->SetFont("Other");
  label->AddComponent<BrannicGames::FontController>()->SetFontManager(manager);
  auto* bare = Engine::GameObject::Create("Bare");

  host.StepFrame();
  // Called on an object without a text to draw the error below. As that is the only error
  // expected, the label's own pass must have logged none.
  manager->SetFont(*bare);

  EXPECT_EQ(text->font(), "DejaVuSans");
  EXPECT_FLOAT_EQ(text->fontSize(), 36.0f);
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            (std::vector<std::string>{"FontManager: the object 'Bare' has no rich-text component"}));
}

TEST(HudLeftovers, ATabWhoseButtonStartsOffShowsTheBlockedIconAndSoon) {
  EngineHost host;
  for (bool interactable : {false, true}) {
    auto* tab = Engine::GameObject::Create("Tab");
    auto* button = tab->AddComponent<Engine::Button>();
    button->SetInteractable(interactable);
    auto* icon = Engine::GameObject::Create("Icon", tab)->AddComponent<Engine::Image>();
    auto* caption = Engine::GameObject::Create("Caption", tab)->AddComponent<Engine::Text>();
    caption->SetText("Shop");
    tab->AddComponent<DesignSystem::LowerHudManager>()->Configure(button, icon, Engine::UiSprite{"Icons/Lock", "Art/lock.svg"},
                                                                 caption);
    host.StepFrame();

    // An interactable button leaves the caption and the empty icon as they were.
    EXPECT_EQ(caption->text(), interactable ? "Shop" : "Soon!");
    EXPECT_EQ(icon->sprite().address, interactable ? "" : "Icons/Lock");
    if (!interactable) {
      EXPECT_FLOAT_EQ(caption->color().g, 235.0f / 255.0f);
      EXPECT_FLOAT_EQ(caption->color().b, 4.0f / 255.0f);
    }
  }
}

}  // namespace
