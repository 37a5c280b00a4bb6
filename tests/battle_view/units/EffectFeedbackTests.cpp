/*
 * Checks that feedback for an effect is shared and counted by label. The Objects helper gives the
 * controller a maker whose tasks stay open until a test calls MakeAll, so additions, removals and
 * resets can be placed before or after an object is finished. Disposed objects are collected by
 * number and compared with what the test expects. The last test checks the same counting through
 * the icon view, where the icons are child objects and frames are stepped before they are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/Effect.hpp"
#include "battle_view/units/BoardUnitEffectUiIconView.hpp"
#include "battle_view/units/EffectFeedbackController.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "tests/battle_view/units/UnitViewWorld.hpp"

using Vantorel::Core::Effects::Effect;
using Vantorel::View::Effects::EffectFeedbackController;

namespace {

// An effect with a label and nothing else (not a status or timed effect).
class LabelledEffect final : public Effect {
 public:
  explicit LabelledEffect(std::string label) : label_(std::move(label)) {}
  std::string ToString() const override { return label_; }
  bool IsBuffEffect() const override { return false; }
  std::string Label() const override { return label_; }

 protected:
  void SpecificApply(Vantorel::Core::Entities::Entity*, const std::shared_ptr<Vantorel::Core::Attributes::IAttributesController>&,
                     Vantorel::Core::Entities::Entity*) override {}
  // A new application carries the same label, so it counts under the same entry as the original.
  std::shared_ptr<Effect> NewApplication() const override { return std::make_shared<LabelledEffect>(label_); }

 private:
  std::string label_;
};

// Feedback objects are numbers (0 is none); each is made when the test completes its maker.
struct Objects {
  // Holds one source per maker call, in call order. Its size tells a test whether the controller
  // asked for a new object.
  std::vector<std::shared_ptr<Engine::TaskCompletionSource<int>>> pending;
  std::vector<int> disposed;
  // Numbers are given in completion order and run on over several MakeAll calls, so they also tell
  // which object came first.
  int next = 1;
  // Both callbacks capture this, so an Objects must stay at the address where it was built. The
  // controller is declared last and is therefore destroyed before the lists its callbacks write
  // to.
  EffectFeedbackController<int> controller{[this](Effect*) {
                                             auto source = std::make_shared<Engine::TaskCompletionSource<int>>();
                                             pending.push_back(source);
                                             return source->GetTask();
                                           },
                                           [this](int object) { disposed.push_back(object); }};
  void MakeAll() {
    // The list is taken out before any result is set: a maker call caused by a completion then
    // lands in pending for the next MakeAll, and does not grow the vector being walked.
    auto now = std::move(pending);
    pending.clear();
    for (auto& source : now) source->SetResult(next++);
  }
};

}  // namespace

TEST(EffectFeedbackControllerTest, ThreeApplicationsOfALabelShareOneObjectThatGoesWithTheLastRemoval) {
  Objects objects;
  LabelledEffect stun("Stun");
  auto first = objects.controller.AddEffectFeedback(&stun);
  objects.MakeAll();
  ASSERT_EQ(first.GetResult(), 1);
  // The result is read without another MakeAll, which works only because an existing object is
  // handed back in a task that is already complete.
  EXPECT_EQ(objects.controller.AddEffectFeedback(&stun).GetResult(), 1);
  EXPECT_EQ(objects.controller.AddEffectFeedback(&stun).GetResult(), 1);
  EXPECT_TRUE(objects.pending.empty());
  EXPECT_EQ(objects.controller.ApplicationsOf("Stun"), 3);
  // The count goes from 3 to 2 to 1 here without a disposal; the third removal brings it to 0 and
  // disposes of object 1.
  objects.controller.RemoveEffectFeedback(&stun);
  objects.controller.RemoveEffectFeedback(&stun);
  EXPECT_TRUE(objects.disposed.empty());
  objects.controller.RemoveEffectFeedback(&stun);
  EXPECT_EQ(objects.disposed, std::vector<int>{1});
  EXPECT_EQ(objects.controller.size(), 0U);
  // A removal without an entry does nothing.
  objects.controller.RemoveEffectFeedback(&stun);
  EXPECT_EQ(objects.disposed.size(), 1U);
}

TEST(EffectFeedbackControllerTest, OverlappingFirstApplicationsKeepOneObjectAndCountBoth) {
  Objects objects;
  LabelledEffect stun("Stun");
  auto first = objects.controller.AddEffectFeedback(&stun);
  // The first object is not finished yet, so this call runs the maker too and two sources are
  // pending.
  auto second = objects.controller.AddEffectFeedback(&stun);
  ASSERT_EQ(objects.pending.size(), 2U);
  // Object 1 finishes first and is kept. Object 2 finds the label taken and is disposed of, but
  // its application still counts, which gives 2.
  objects.MakeAll();
  EXPECT_EQ(first.GetResult(), 1);
  EXPECT_EQ(second.GetResult(), 1);
  EXPECT_EQ(objects.disposed, std::vector<int>{2});
  EXPECT_EQ(objects.controller.ApplicationsOf("Stun"), 2);
}

TEST(EffectFeedbackControllerTest, EmptyLabelsLateObjectsAndResets) {
  Objects objects;
  LabelledEffect unnamed("");
  // An empty label is answered with 0 at once and the maker is not called.
  EXPECT_EQ(objects.controller.AddEffectFeedback(&unnamed).GetResult(), 0);
  EXPECT_TRUE(objects.pending.empty());
  objects.controller.RemoveEffectFeedback(&unnamed);

  // A removal while the first object is being made finds no entry: the object stays until a reset.
  LabelledEffect haste("Haste");
  auto adding = objects.controller.AddEffectFeedback(&haste);
  objects.controller.RemoveEffectFeedback(&haste);
  objects.MakeAll();
  EXPECT_EQ(adding.GetResult(), 1);
  EXPECT_EQ(objects.controller.ApplicationsOf("Haste"), 1);
  objects.controller.ResetController();
  EXPECT_EQ(objects.disposed, std::vector<int>{1});
  // After a reset a label starts again at one.
  auto again = objects.controller.AddEffectFeedback(&haste);
  // The new object is number 2 because Objects keeps numbering over the reset; only the
  // controller's count starts again.
  objects.MakeAll();
  EXPECT_EQ(again.GetResult(), 2);
  EXPECT_EQ(objects.controller.ApplicationsOf("Haste"), 1);
}

TEST(EffectIconViewTest, AnEffectOfAnotherKindGetsOneDisabledIconCountedLikeAnyOther) {
  Vantorel::Testing::UnitViews::UnitViewWorld world;
  auto* view = Engine::GameObject::Create("Icons")->AddComponent<Vantorel::View::Units::Elements::BoardUnitEffectUiIconView>();
  auto load = world.Host().Content().LoadAssetAsync<Engine::ObjectTemplate>("test/units/icon");
  world.Host().StepFrame();
  view->iconImageTemplate = load.GetResult();
  LabelledEffect poison("Poison");
  // All three starts come before the next frame, yet they must end up as one child with a count of
  // three.
  for (int i = 0; i < 3; ++i) view->EffectStart(&poison);
  world.Host().StepFrame();
  ASSERT_EQ(view->transform().childCount(), 1);
  auto* icon = view->transform().GetChild(0)->gameObject().GetComponent<Engine::Image>();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->enabled());
  EXPECT_EQ(icon->name(), "IconPoison");
  view->EffectStop(&poison);
  view->EffectStop(&poison);
  // The frame gives a removal made too early the time to show before the children are counted.
  world.Host().StepFrame();
  EXPECT_EQ(view->transform().childCount(), 1);
  view->EffectStop(&poison);
  world.Host().StepFrame();
  EXPECT_EQ(view->transform().childCount(), 0);
}
