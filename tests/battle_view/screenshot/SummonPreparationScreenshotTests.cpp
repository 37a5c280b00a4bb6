// The gameplay screen during summon preparation, drawn through the executable's screenshot
// path (the SDL back-end offscreen) and saved as a PNG in the build tree for a person to look
// at. Until the gameplay scene with its arena and grid is in the content, a camera over an empty
// arena stands in for it; the HUD scene and the summon popup are the shipped ones.
#ifdef VANTOREL_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/stage_link/UnitCardConfig.hpp"
#include "battle_view/board/UnitPreparationPopupView.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/battle_view/hud/ScriptedStageRun.hpp"
#include "tests/battle_view/hud/SummonFakes.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace Vantorel::Testing::Screenshot {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Rgb {
  Uint8 r = 0, g = 0, b = 0;
};

class SummonPreparationScreenshot : public ::testing::Test, public Hud::StageRunFixture {
 protected:
  SummonPreparationScreenshot() {
    Engine::Screen::SetResolution(kWidth, kHeight);
    Engine::StoragePaths::SetStreamingAssetsPath(host.Content().Root());
    for (const char* id : {"002", "003", "004", "006", "013"}) {
      auto config = std::dynamic_pointer_cast<UnitCardConfig>(host.Content().LoadByAddress(std::string("cards/") + id));
      deck->cards.push_back(std::make_shared<UnitCard>(config));
    }
    ServiceLocator::GameServices::RegisterService<ICardService>(deck);
    ServiceLocator::GameServices::RegisterService<ISummonService>(summons);
    auto creating = CardViews::UnitCardViewService::Create(std::make_shared<SilentLogger>());
    host.StepUntil([&] { return creating.IsCompleted(); }, 30);
    ServiceLocator::GameServices::RegisterService<CardViews::IUnitCardViewService>(creating.GetResult());
  }
  ~SummonPreparationScreenshot() override {
    Engine::StoragePaths::ResetStreamingAssetsPath();
    Engine::Screen::Reset();
  }

  static Rgb PixelAt(SDL_Surface* picture, int x, int y) {
    Uint32 pixel = 0;
    SDL_LockSurface(picture);
    std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
                picture->format->BytesPerPixel);
    SDL_UnlockSurface(picture);
    Rgb rgb;
    SDL_GetRGB(pixel, picture->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
  }
  // How many pixels of a box differ from the given colour by more than a little.
  static int PixelsUnlike(SDL_Surface* picture, SDL_Rect box, Rgb colour) {
    int unlike = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        const Rgb at = PixelAt(picture, x, y);
        if (std::abs(at.r - colour.r) + std::abs(at.g - colour.g) + std::abs(at.b - colour.b) > 60) ++unlike;
      }
    }
    return unlike;
  }

  std::shared_ptr<Hud::DealtDeck> deck = std::make_shared<Hud::DealtDeck>();
  std::shared_ptr<Hud::CountedSummons> summons = std::make_shared<Hud::CountedSummons>();
};

TEST_F(SummonPreparationScreenshot, ShowsTheHudAndThreeDrawnCardFaces) {
  std::string reason;
  auto driver = Engine::CreateScreenshotVideoDriver(true, reason, Engine::SystemEnvironment::Instance());
  if (!driver) GTEST_SKIP() << reason;

  stage->SetStage(5);
  stage->roomIndex = 1;
  Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
  eye->transform().SetPosition({0, 0, -10});
  eye->AddComponent<Engine::Camera>()->SetOrthographicSize(8);
  // The arena's ground, behind every canvas.
  Engine::GameObject* ground = Engine::GameObject::Create("ArenaStandIn");
  ground->AddComponent<Engine::Canvas>()->SetSortingOrder(-100);
  auto* groundRect = ground->AddComponent<Engine::RectTransform>();
  groundRect->SetAnchorMin({0, 0});
  groundRect->SetAnchorMax({1, 1});
  ground->AddComponent<Engine::Image>()->SetColor({0.36f, 0.52f, 0.34f, 1});
  auto hudBundle = host.Content().LoadBundle("qv-battle-hud");
  auto popupBundle = host.Content().LoadBundle("qv-battle-popups");
  auto hud = host.Scenes().LoadSceneAsync("GameplayHud", Engine::LoadSceneMode::Additive);
  SetState(GameStateNames::PlayerSummonPreparation);
  auto popup = host.Scenes().LoadSceneAsync("SummonUnitPopup", Engine::LoadSceneMode::Additive);
  host.StepFrames(70);  // past the room counter's moment
  ASSERT_TRUE(hud.IsCompletedSuccessfully());
  ASSERT_TRUE(popup.IsCompletedSuccessfully());

  driver->Present();
  const std::filesystem::path file = std::filesystem::current_path() / "vantorel_summon_preparation.png";
  std::string error;
  ASSERT_TRUE(driver->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, kWidth);
  ASSERT_EQ(picture->h, kHeight);

  const Rgb arena{92, 133, 87};
  // The arena shows in the middle of the screen, between the HUD and the popup.
  EXPECT_LT(PixelsUnlike(picture.get(), {200, 400, 140, 60}, arena), 10);
  // The stage strip at the top: slots and the marker, not the arena.
  EXPECT_GT(PixelsUnlike(picture.get(), {40, 30, 460, 90}, arena), 2000);
  // Three card faces along the bottom, each with a portrait in its upper part.
  for (int x : {100, 270, 440}) {
    SCOPED_TRACE(x);
    const Rgb cardPaper{250, 245, 230};
    EXPECT_GT(PixelsUnlike(picture.get(), {x - 40, 640, 80, 70}, cardPaper), 300);
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Screenshot

#endif
