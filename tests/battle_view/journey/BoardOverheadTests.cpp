// What a player reads over the board: units of the shipped battle screen, put side by side by a
// finger, keep their names and bars over their own cells at every phone shape, and the damage
// numbers of a unit under fire climb away from each other below its bars instead of piling up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/cards/CardDeck.hpp"
#include "battle_view/board/GridController.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "battle_view/overhead/BoardUnitCanvasView.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "battle_view/units/CombatToastController.hpp"
#include "battle_view/units/FXManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rect.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

using Core::Units::BoardUnit;

// Tests start with ThreeNeighbours, which opens the battle screen and fills the board. The rect
// helpers read live scene objects, so what they return holds only for the current frame and
// resolution.
class BoardOverhead : public ::testing::Test, public BattleScreenRun {
 protected:
  // The units' looks as start-up provides them: skeletons and event emitters from the content.
  BoardOverhead() {
    auto create = View::Units::BoardUnitViewService::Create();
    // The task gets up to 30 frames to finish before its result is read, so the looks are
    // registered before a test summons its first unit.
    Host().StepUntil([&] { return create.IsCompleted(); }, 30);
    ServiceLocator::GameServices::RegisterService<View::Units::IUnitsViewService>(create.GetResult());
  }

  // Projects through the main camera at the moment of the call, so a point taken before a
  // resolution change has to be projected again. The depth is dropped.
  static Engine::Vector2 ScreenPoint(Engine::Vector3 world) {
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  GridController& Grid() { return *FindOne<GridController>(); }

  // Spreads the path over ten moves with a frame after each, so the input code meets a travelling
  // finger and not one jump. From x 100 to x 200 the moves land on 110, 120 and so on up to 200,
  // where the release follows.
  void Drag(Engine::Vector2 from, Engine::Vector2 to) {
    Host().Events().Press(0, from);
    Host().StepFrame();
    for (int step = 1; step <= 10; ++step) {
      const float t = static_cast<float>(step) / 10.0f;
      Host().Events().Move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Host().StepFrame();
    }
    Host().Events().Release(0, to);
    Host().StepFrames(30);
  }

  // Three units of one card summoned by tapping and dragged onto three neighbouring cells of the
  // back row; the units in the order of those cells.
  std::vector<BoardUnit*> ThreeNeighbours() {
    // With five copies of one card in the deck, the first card slot gives the same unit whichever
    // copy is drawn.
    world.cards->SetCurrentDeck(CardDeck(std::vector<std::string>(5, "003")), false);
    UnitPreparationPopupView* popup = OpenUntilSummonPopup();
    EXPECT_TRUE(popup);
    // EXPECT does not leave the function, so the null popup is caught here; the empty list then
    // fails the size check in the calling test.
    if (!popup) return {};
    for (int done = 0; done < 3; ++done) {
      Tap(*popup->chooseUnitsView->preInstantiatedUnitCardsArray[0]->summonButton->button);
      // A summon still under way has to end before the next tap, or the three taps would not give
      // three units.
      Host().StepUntil([&] { return !world.summons->IsTryingToSummonUnit(); }, 120);
      Host().StepFrames(30);
    }
    EXPECT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation));
    std::vector<BoardUnit*> units = summoned;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      const Engine::Vector3 feet = units[i]->transform().position();
      // i - 1 turns the summon order 0, 1, 2 into columns -1, 0, 1 of row -4. The press lands 0.3
      // world units above the unit's position.
      Drag(ScreenPoint({feet.x, feet.y + 0.3f, 0.0f}), ScreenPoint(Grid().FromCellIndexToCellCenterWorldPosition({i - 1, -4})));
      EXPECT_EQ(Grid().FromWorldPositionToCellIndex(units[i]->transform().position()), (Engine::Vector2Int{i - 1, -4}));
    }
    Host().StepFrames(150);  // past the spawn look: bars, tier and name
    return units;
  }

  static Engine::Rect CanvasRect(BoardUnit* unit) {
    auto* canvas = unit->GetComponentInChildren<BoardUnitCanvasView>()->gameObject().GetComponent<Engine::Canvas>();
    return canvas->pixelRect();
  }
  // The screen rects of the canvas's visible parts.
  static std::vector<Engine::Rect> ShownParts(BoardUnit* unit) {
    std::vector<Engine::Rect> parts;
    Engine::Transform& canvas = unit->GetComponentInChildren<BoardUnitCanvasView>()->transform();
    // Only direct children are looked at; a part nested deeper is not listed by itself.
    for (int i = 0; i < canvas.childCount(); ++i) {
      Engine::GameObject& part = canvas.GetChild(i)->gameObject();
      if (part.activeInHierarchy()) parts.push_back(part.GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    return parts;
  }
  // Edges may share up to half a pixel, which absorbs rounding in the layout. If a ends at x 100,
  // a b starting at 99.6 does not overlap it, while one starting at 99 does, given that they also
  // meet in y.
  static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.y + b.height - 0.5f && b.y < a.y + a.height - 0.5f;
  }
};

TEST_F(BoardOverhead, NeighboursKeepTheirNamesAndBarsOverTheirOwnCellsAtEveryPhoneShape) {
  const std::vector<BoardUnit*> units = ThreeNeighbours();
  ASSERT_EQ(units.size(), 3u);
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{540, 960}, Shape{1080, 2340}, Shape{768, 1024}, Shape{900, 700}}) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    Engine::Screen::SetResolution(shape.width, shape.height);
    Host().StepFrame();
    // The left edge of the first unit's cell: its centre moved half a world unit to the left. With
    // cellLeft 200 and cellWidth 50, the third unit's cell spans 300 to 350. Both values are taken
    // anew for each shape, after the frame that applies the new resolution.
    const float cellLeft = ScreenPoint(Grid().FromCellIndexToCellCenterWorldPosition({-1, -4}) - Engine::Vector3{0.5f, 0, 0}).x;
    const float cellWidth = ScreenPoint({1, 0, 0}).x - ScreenPoint({0, 0, 0}).x;
    for (int i = 0; i < 3; ++i) {
      const Engine::Rect canvas = CanvasRect(units[i]);
      const float left = cellLeft + cellWidth * static_cast<float>(i);
      EXPECT_GE(canvas.x, left - 0.5f) << "unit " << i << "'s names and bars stay over its own cell";
      EXPECT_LE(canvas.xMax(), left + cellWidth + 0.5f) << "unit " << i;
      const std::vector<Engine::Rect> parts = ShownParts(units[i]);
      EXPECT_GE(parts.size(), 3u) << "name, tier and health bar are shown";
      for (const Engine::Rect& part : parts) {
        EXPECT_GE(part.x, left - 0.5f);
        EXPECT_LE(part.xMax(), left + cellWidth + 0.5f);
      }
    }
    // Compares every part of the first unit with every part of the second. The third unit is kept
    // apart by the cell bounds checked above.
    for (const Engine::Rect& a : ShownParts(units[0])) {
      for (const Engine::Rect& b : ShownParts(units[1])) EXPECT_FALSE(Overlap(a, b)) << "neighbours' parts never overlap";
    }
  }
  // The resolution is shared static state, so it goes back to the size the battle screen run uses.
  Engine::Screen::SetResolution(kWidth, kHeight);
}

TEST_F(BoardOverhead, DamageNumbersClimbApartBelowTheBarsInsteadOfPilingUp) {
  const std::vector<BoardUnit*> units = ThreeNeighbours();
  ASSERT_EQ(units.size(), 3u);
  BoardUnit* target = units[1];
  auto* fx = target->GetComponentInChildren<View::FX::FXManager>(true);
  ASSERT_TRUE(fx);
  // The event is raised directly with a negative amount, so the number appears without an attack
  // having to take place.
  target->OnDamaged.Invoke(-10.0f);
  Host().StepFrames(42);  // 0.7 s: the first number's window has closed
  target->OnDamaged.Invoke(-15.0f);
  Host().StepFrames(6);

  std::vector<Engine::GameObject*> toasts;
  Engine::Transform* point = fx->textSpawnPoint();
  // Toasts are gathered in child order, and the checks below take the first as the older one.
  // Toasts already destroyed but still listed as children are passed over.
  for (int i = 0; i < point->childCount(); ++i) {
    Engine::GameObject& toast = point->GetChild(i)->gameObject();
    if (!toast.IsDestroyed() && toast.GetComponent<View::FX::CombatToastController>()) toasts.push_back(&toast);
  }
  ASSERT_EQ(toasts.size(), 2u) << "two numbers, two toasts";
  const float older = ScreenPoint(toasts[0]->transform().position()).y;
  const float newer = ScreenPoint(toasts[1]->transform().position()).y;
  // Screen y grows upwards, so a toast that has climbed has the larger y: 420 against 400 gives 20
  // and passes. For the same reason the y of the canvas rect is the lower edge of the bars.
  EXPECT_GT(older - newer, 10.0f) << "the older number has climbed away from the new one";
  const float barsBottom = CanvasRect(target).y;
  EXPECT_LT(older, barsBottom) << "and stays below the unit's bars";
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
