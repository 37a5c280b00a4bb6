#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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
  // The members are set before the body runs, so the world is handed a drawer whose name, layer
  // and order can already be read.
  NamedWorldDrawer(std::string name, std::string layer, int order)
      : name_(std::move(name)), layer_(std::move(layer)), order_(order) {
    RenderWorld::Current().Add(this);
  }
  ~NamedWorldDrawer() override { RenderWorld::Current().Remove(this); }
  // The name is looked up anew at each call, so the index follows the layer list in force when the
  // world asks, not the one at construction. With {"Default", "Units"}, "Units" gives 1.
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
  // This one and the next share order 0, so registration alone decides between them; swapping the
  // two lines would swap them in the expected list.
  NamedOverlay hud("hud", 0);
  NamedOverlay hudLater("hud later", 0);
  // The layer outweighs the order: "Default" is index 0 and "Units" index 1, so board order 3
  // still comes before unit order 0.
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
    // The toast leaves the world at the closing brace, so the frame after the block has to be
    // built without it.
    NamedOverlay toast("toast", 1);
    EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"board", "hud", "toast"}));
  }
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"board", "hud"}));

  // Switching the camera off takes away the world drawers, although board is still registered; the
  // overlay needs no camera.
  camera_->SetEnabled(false);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"hud"}));
}

TEST_F(RenderTest, AddingADrawerTwiceDrawsItOnceInItsFirstPlace) {
  NamedWorldDrawer first("first", "Default", 0);
  NamedWorldDrawer second("second", "Default", 0);
  // The constructor has already added this drawer. Had the second call moved it to the end, the
  // list would read second, first; had it been stored twice, there would be three names.
  RenderWorld::Current().Add(&first);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"first", "second"}));
}

TEST_F(RenderTest, TheListIsBuiltInTheRenderPhaseBeforeAPresentHookAddedLater) {
  NamedOverlay hud("hud", 0);
  size_t seenByPresent = 0;
  // The lambda refers to a local, so the hook has to come off the loop before the test's scope
  // ends. It runs in the Render phase and must already find the one hud command when it reads
  // LastFrame().
  auto present = host_.Loop().AddHook(Engine::FramePhase::Render,
                                      [&] { seenByPresent = RenderWorld::Current().LastFrame().size(); });
  Frame();
  EXPECT_EQ(seenByPresent, 1U);
  host_.Loop().RemoveHook(present);
}

namespace {

// An overlay that counts how often it was asked to draw.
class CountingOverlay final : public Engine::IOverlayDrawer {
 public:
  CountingOverlay() { RenderWorld::Current().Add(this); }
  ~CountingOverlay() override { RenderWorld::Current().Remove(this); }
  int SortingOrder() const override { return 0; }
  void Draw(DrawList& list) const override {
    // Draw is const, so the counter is mutable. The label below uses frame as it stands when Draw
    // runs, which shows what state a late build picked up.
    ++draws;
    DrawCommand command;
    command.image = "frame " + std::to_string(frame);
    list.Add(command);
  }
  mutable int draws = 0;
  int frame = 0;
};

// The command's runs with the first one edited: the runs a label builds anew when it changes.
std::vector<Engine::TextRun> EditedFirstRun(const DrawCommand& command, void (*edit)(Engine::TextRun&)) {
  // A local vector is edited, so the command passed in keeps its own runs. It needs at least one
  // run, since runs[0] is the one that gets edited.
  std::vector<Engine::TextRun> runs = command.runs.vector();
  edit(runs[0]);
  return runs;
}

}  // namespace

TEST_F(RenderTest, AFrameNobodyDrawsBuildsNoListAndReadingItBuildsTheLastFrameOnce) {
  CountingOverlay overlay;
  // Taken as a baseline, so the checks below hold however many lists were built before this point.
  const auto built = RenderWorld::Current().framesBuilt();
  for (int i = 1; i <= 10; ++i) {
    // Set before the step, so a list built after the loop carries the number of the tenth frame.
    overlay.frame = i;
    host_.StepFrame();
  }
  // Headless: ten frames ran, none of them built a list.
  EXPECT_EQ(overlay.draws, 0);
  EXPECT_EQ(RenderWorld::Current().framesBuilt(), built);

  // A test or a screenshot asking gets the last frame, built once however often it asks.
  EXPECT_EQ(Names(RenderWorld::Current().LastFrame()), (std::vector<std::string>{"frame 10"}));
  EXPECT_EQ(Names(RenderWorld::Current().LastFrame()), (std::vector<std::string>{"frame 10"}));
  // Two reads but one Draw: the second read got the list that the first one built.
  EXPECT_EQ(overlay.draws, 1);
  EXPECT_EQ(RenderWorld::Current().framesBuilt(), built + 1);
  // The next frame makes it out of date again.
  overlay.frame = 11;
  host_.StepFrame();
  EXPECT_EQ(Names(RenderWorld::Current().LastFrame()), (std::vector<std::string>{"frame 11"}));
}

TEST_F(RenderTest, DrawListsAreEqualWhenTheyDrawTheSamePixelsWhoeverAskedForThem) {
  DrawCommand quad;
  quad.image = "Red.png";
  quad.corners = {Engine::Vector2{0, 0}, Engine::Vector2{10, 0}, Engine::Vector2{10, 10}, Engine::Vector2{0, 10}};
  quad.color = Engine::Color{1, 1, 1, 1};
  DrawCommand text;
  text.kind = Engine::DrawKind::Text;
  Engine::TextRun hello;
  hello.text = "Hello";
  hello.color = Engine::Color{1, 1, 1, 1};
  hello.size = 20;
  text.runs = {hello};
  text.rect = Engine::Rect{0, 0, 100, 30};
  // Takes the commands by value, so moving them into the list uses up copies, and quad and text
  // stay whole for the next call.
  const auto listOf = [](std::vector<DrawCommand> commands) {
    DrawList list;
    for (auto& command : commands) list.Add(std::move(command));
    return list;
  };
  const DrawList base = listOf({quad, text});

  // Differs from quad in source alone, so the equality below shows that the comparison leaves that
  // field out.
  DrawCommand otherSource = quad;
  otherSource.source = Engine::GameObject::Create("Someone else");
  EXPECT_EQ(listOf({otherSource, text}), base) << "who asked is not part of the picture";

  // Each change that shows is a different picture.
  const std::vector<std::pair<const char*, std::function<void(DrawCommand&, DrawCommand&)>>> changes = {
      {"image", [](DrawCommand& q, DrawCommand&) { q.image = "Green.svg"; }},
      {"uv", [](DrawCommand& q, DrawCommand&) { q.uv = Engine::Rect{0, 0, 0.5f, 1}; }},
      {"corner", [](DrawCommand& q, DrawCommand&) { q.corners[2].x = 10.5f; }},
      {"colour", [](DrawCommand& q, DrawCommand&) { q.color.a = 0.5f; }},
      {"skew", [](DrawCommand& q, DrawCommand&) { q.materialFloats.Set("_OffsetX", 0.2f); }},
      {"clip", [](DrawCommand& q, DrawCommand&) { q.clip = Engine::Rect{0, 0, 5, 5}; }},
      {"text", [](DrawCommand&, DrawCommand& t) { t.runs = EditedFirstRun(t, [](Engine::TextRun& run) { run.text = "Hellp"; }); }},
      {"run colour", [](DrawCommand&, DrawCommand& t) { t.runs = EditedFirstRun(t, [](Engine::TextRun& run) { run.color.g = 0.9f; }); }},
      {"font", [](DrawCommand&, DrawCommand& t) { t.font = "Bold"; }},
      {"alignment", [](DrawCommand&, DrawCommand& t) { t.alignment = Engine::TextAnchor::MiddleCenter; }},
      {"wrap", [](DrawCommand&, DrawCommand& t) { t.wrap = false; }},
      {"rect", [](DrawCommand&, DrawCommand& t) { t.rect.width = 101; }},
      {"glyph pose", [](DrawCommand&, DrawCommand& t) { t.glyphPoses = {Engine::GlyphPose{{0, 1}, 0}}; }},
  };
  for (const auto& [what, change] : changes) {
    // Fresh copies for each entry, so every change is judged alone. A corner moved from 10 to 10.5
    // must already make the lists differ, so positions are not compared as whole pixels.
    DrawCommand q = quad;
    DrawCommand t = text;
    change(q, t);
    EXPECT_FALSE(listOf({q, t}) == base) << what;
  }
  EXPECT_FALSE(listOf({text, quad}) == base) << "the order is what is drawn over what";
  EXPECT_FALSE(listOf({quad}) == base) << "a command fewer";
}
