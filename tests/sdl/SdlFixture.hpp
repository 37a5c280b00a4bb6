#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Tile.hpp"
#include "platform/render/Tilemap.hpp"
#include "platform/render/TilemapRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace Vantorel::Testing {

// A small scene the SDL back-end draws: a red PNG sprite and a green SVG sprite in the world
// through the main camera, and over them a canvas with a blue panel, a label and a button.
class SdlSceneFixture : public UiFixture {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  SdlSceneFixture() {
    Engine::Screen::SetResolution(kWidth, kHeight);
    SetScreen(kWidth, kHeight);
    Engine::GameObject* cameraObject = host_.Scenes().CreateGameObject("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    red = MakeSprite("Red", "Red.png", {-1.5f, 0});
    green = MakeSprite("Green", "Green.svg", {1.5f, 0});
    // A row of board cells under the units, the red image darkened by the tile's colour.
    Engine::GameObject* board = host_.Scenes().CreateGameObject("Board");
    board->AddComponent<Engine::Tilemap>();
    tiles = board->AddComponent<Engine::TilemapRenderer>();
    auto tile = std::make_shared<Engine::Tile>();
    tile->SetSprite(Engine::Sprite::Make("Red.png", {1, 1}));
    tile->SetColor({0.5f, 0.5f, 0.5f, 1});
    for (int x = -2; x <= 2; ++x) board->GetComponent<Engine::Tilemap>()->SetTile({x, -4, 0}, tile);

    Engine::Canvas* canvas = MakeCanvas("Hud", 0);
    canvas->gameObject().AddComponent<Engine::GraphicRaycaster>();
    // The panel stands over the middle of both sprites: the canvas is drawn over the world.
    panel = MakeBox(&canvas->gameObject(), "Panel", {800, 300}, {0, 0})->gameObject().AddComponent<Engine::Image>();
    panel->SetColor({0, 0, 1, 1});
    label = MakeBox(&canvas->gameObject(), "Label", {900, 160}, {0, -500})->gameObject().AddComponent<Engine::Text>();
    label->SetText("Vantorel <b>wins</b>");
    label->SetFontSize(60);
    label->SetColor({1, 1, 1, 1});
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto* buttonRect = MakeBox(&canvas->gameObject(), "Button", {400, 200}, {0, -750});
    buttonRect->gameObject().AddComponent<Engine::Image>()->SetColor({1, 1, 0, 1});
    button = buttonRect->gameObject().AddComponent<Engine::Button>();
  }
  ~SdlSceneFixture() override { Engine::Screen::Reset(); }

  const Engine::DrawList& BuildFrame() {
    host_.StepFrame();
    return Engine::RenderWorld::Current().LastFrame();
  }

  // The command a component drew, and the middle of it in SDL's pixels (origin upper-left).
  static const Engine::DrawCommand& CommandOf(const Engine::DrawList& list, const Engine::Object* source) {
    for (const Engine::DrawCommand& command : list.Commands()) {
      if (command.source == source) return command;
    }
    ADD_FAILURE() << "nothing drawn by the component";
    static const Engine::DrawCommand none;
    return none;
  }
  static SDL_Point Middle(const Engine::DrawCommand& command) {
    float x = 0;
    float y = 0;
    if (command.kind == Engine::DrawKind::Text) {
      x = command.rect.x + command.rect.width / 2;
      y = command.rect.y + command.rect.height / 2;
    } else {
      for (const Engine::Vector2& corner : command.corners) {
        x += corner.x / 4;
        y += corner.y / 4;
      }
    }
    return {static_cast<int>(x), kHeight - static_cast<int>(y)};
  }

  Engine::SpriteRenderer* red = nullptr;
  Engine::SpriteRenderer* green = nullptr;
  Engine::TilemapRenderer* tiles = nullptr;
  Engine::Image* panel = nullptr;
  Engine::Text* label = nullptr;
  Engine::Button* button = nullptr;

 private:
  Engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& image, Engine::Vector2 at) {
    Engine::GameObject* object = host_.Scenes().CreateGameObject(name);
    object->transform().SetPosition({at.x, at.y, 0});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprite::Make(image, {2, 2}));
    return renderer;
  }
};

}  // namespace Vantorel::Testing
