#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SortingLayers.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

using Engine::DrawCommand;
using Engine::DrawList;
using Engine::RenderWorld;
using Vantorel::Testing::Render::RenderTest;

namespace {

// Stand-ins that draw one quad named after themselves.
class NamedWorldDrawer final : public Engine::IWorldDrawer {
 public:
  NamedWorldDrawer(std::string name, std::string layer, int order)
      : name_(std::move(name)), layer_(std::move(layer)), order_(order) {
    RenderWorld::Current().Add(this);
  }
  ~NamedWorldDrawer() override { RenderWorld::Current().Remove(this); }
  int SortingLayerIndex() const override { return Engine::SortingLayers::NameToIndex(layer_); }
  int OrderInLayer() const override { return order_; }
  void Draw(const Engine::Camera&, DrawList& list) const override {
    DrawCommand command;
    command.image = name_;
    list.Add(command);
  }

 private:
  std::string name_;
  std::string layer_;
  int order_;
};

class NamedOverlay final : public Engine::IOverlayDrawer {
 public:
  NamedOverlay(std::string name, int order) : name_(std::move(name)), order_(order) { RenderWorld::Current().Add(this); }
  ~NamedOverlay() override { RenderWorld::Current().Remove(this); }
  int SortingOrder() const override { return order_; }
  void Draw(DrawList& list) const override {
    DrawCommand command;
    command.image = name_;
    list.Add(command);
  }

 private:
  std::string name_;
  int order_;
};

std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> names;
  for (const auto& command : list.Commands()) names.push_back(command.image);
  return names;
}

}  // namespace

TEST_F(RenderTest, WorldDrawersSortByLayerThenOrderThenRegistrationAndOverlaysFollowBySortingOrder) {
  Engine::SortingLayers::SetLayers({"Default", "Units"});
  // Registered out of every order on purpose; the overlays first of all.
  NamedOverlay popup("popup", 200);
  NamedOverlay hud("hud", 0);
  NamedOverlay hudLater("hud later", 0);
  NamedWorldDrawer unitHigh("unit order 5", "Units", 5);
  NamedWorldDrawer boardLow("board order -1", "Default", -1);
  NamedWorldDrawer unitLow("unit order 0", "Units", 0);
  NamedWorldDrawer boardHigh("board order 3", "Default", 3);
  NamedWorldDrawer unitLowLater("unit order 0 later", "Units", 0);

  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"board order -1", "board order 3", "unit order 0",
                                                       "unit order 0 later", "unit order 5", "hud", "hud later",
                                                       "popup"}));
}

TEST_F(RenderTest, WithoutAMainCameraOnlyOverlaysAreDrawnAndARemovedDrawerIsGone) {
  NamedWorldDrawer board("board", "Default", 0);
  NamedOverlay hud("hud", 0);
  {
    NamedOverlay toast("toast", 1);
    EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"board", "hud", "toast"}));
  }
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"board", "hud"}));

  camera_->SetEnabled(false);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"hud"}));
}

TEST_F(RenderTest, AddingADrawerTwiceDrawsItOnceInItsFirstPlace) {
  NamedWorldDrawer first("first", "Default", 0);
  NamedWorldDrawer second("second", "Default", 0);
  RenderWorld::Current().Add(&first);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"first", "second"}));
}

TEST_F(RenderTest, TheListIsBuiltInTheRenderPhaseBeforeAPresentHookAddedLater) {
  NamedOverlay hud("hud", 0);
  size_t seenByPresent = 0;
  auto present = host_.Loop().AddHook(Engine::FramePhase::Render,
                                      [&] { seenByPresent = RenderWorld::Current().LastFrame().size(); });
  Frame();
  EXPECT_EQ(seenByPresent, 1U);
  host_.Loop().RemoveHook(present);
}
