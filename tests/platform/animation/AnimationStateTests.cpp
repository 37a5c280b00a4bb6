/*
 * Plays the test skeleton's animations and checks what is reported and how the bones are posed.
 * Recorder turns callbacks from the state and from single entries into strings in one list, so a
 * test compares the order across both sources as well as the content. The tests drive time
 * themselves through Update, and a pose reaches the skeleton only through Apply.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimationState.hpp"
#include "platform/animation/Skeleton.hpp"
#include "tests/platform/animation/TestSkeletons.hpp"

using Engine::AnimationEventData;
using Engine::AnimationState;
using Engine::Skeleton;
using Engine::TrackEntry;
using Vantorel::Testing::Animation::MakeTestSkeleton;

namespace {

// What an entry and the state told, in order.
struct Recorder {
  std::vector<std::string> heard;
  // The handlers keep a pointer to this recorder, so it must stay in place while the state can
  // still report.
  void Watch(AnimationState& state) {
    state.OnEvent.Add([this](TrackEntry& entry, const AnimationEventData& event) {
      heard.push_back("event " + event.name + " of " + entry.AnimationName());
    });
  }
  // Covers this one entry; an entry set later has to be watched again.
  void Watch(TrackEntry& entry) {
    entry.Complete.Add([this](TrackEntry& e) { heard.push_back("complete " + e.AnimationName()); });
    entry.Interrupt.Add([this](TrackEntry& e) { heard.push_back("interrupt " + e.AnimationName()); });
  }
};

class AnimationStateTest : public ::testing::Test {
 protected:
  // Declared first because the state and the skeleton are both built from it.
  std::shared_ptr<Engine::SkeletonData> data_ = MakeTestSkeleton();
  AnimationState state_{data_};
  Skeleton skeleton_{data_};
  Recorder recorder_;
};

}  // namespace

TEST_F(AnimationStateTest, ALoopCompletesAtEveryLoopEndAndAOneShotOnce) {
  auto idle = state_.SetAnimation(0, "Idle", true);
  recorder_.Watch(*idle);
  // 0.4 s steps: loop ends fall inside the third and the fifth step.
  for (int i = 0; i < 5; ++i) state_.Update(0.4f);
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"complete Idle", "complete Idle"}));

  recorder_.heard.clear();
  auto swing = state_.SetAnimation(0, "Swing", false);
  recorder_.Watch(*swing);
  for (int i = 0; i < 5; ++i) state_.Update(0.4f);
  // Idle's handlers are still attached, so its replacement is heard first. Swing then runs for 2 s
  // in all but reports its end a single time.
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"interrupt Idle", "complete Swing"}));
  EXPECT_TRUE(swing->IsComplete());
}

TEST_F(AnimationStateTest, EventsFireOncePerPassInTimeOrderBeforeTheCompletion) {
  recorder_.Watch(state_);
  auto swing = state_.SetAnimation(0, "Swing", true);
  recorder_.Watch(*swing);
  // Stops just short of the event at 0.5 s; the next step, to 0.51 s, crosses it.
  state_.Update(0.49f);
  EXPECT_TRUE(recorder_.heard.empty());
  state_.Update(0.02f);
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"event Hit of Swing"}));
  // One long step crosses the loop end and the next loop's event.
  recorder_.heard.clear();
  // From 0.51 s to 1.51 s: the loop ends at 1 s and the next hit falls at 1.5 s, hence completion
  // before event.
  state_.Update(1.0f);
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"complete Swing", "event Hit of Swing"}));
}

TEST_F(AnimationStateTest, ReplacingAnEntryInterruptsItAndAHandlerMayReplaceItFromInside) {
  recorder_.Watch(state_);
  auto swing = state_.SetAnimation(0, "Swing", false);
  recorder_.Watch(*swing);
  // The hit starts the next animation: the swing stops there and never completes.
  state_.OnEvent.Add([this](TrackEntry&, const AnimationEventData&) { state_.SetAnimation(0, "Idle", true); });
  // Long enough to pass both the hit at 0.5 s and the end at 1 s, so a missing completion shows
  // that the rest of the step was dropped.
  state_.Update(2.0f);
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"event Hit of Swing", "interrupt Swing"}));
  ASSERT_NE(state_.GetCurrent(0), nullptr);
  EXPECT_EQ(state_.GetCurrent(0)->AnimationName(), "Idle");

  recorder_.heard.clear();
  auto idle = state_.GetCurrent(0);
  recorder_.Watch(*idle);
  // The interruption and the empty track are expected at once, with no Update for the 0.2 s to
  // pass.
  state_.SetEmptyAnimations(0.2f);
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"interrupt Idle"}));
  EXPECT_EQ(state_.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, AnUnknownAnimationIsAnErrorWhenItIsSet) {
  EXPECT_THROW(state_.SetAnimation(0, "Dance", true), std::invalid_argument);
  EXPECT_THROW(skeleton_.SetSkin("T9"), std::invalid_argument);
}

TEST_F(AnimationStateTest, ApplyPosesBonesByLinearAndSteppedKeysOverTheSetupPose) {
  struct Case {
    const char* animation;
    float time;
    Engine::Vector2 armPosition;
    float armRotation;
  };
  // The arm rests at height 1. Idle lifts it to 2 at 0.5 s, so 0.25 s gives 1.5, and 1.25 s wraps
  // round to the same pose. Swing does not loop and stays at 90 degrees after its end. Hold is
  // stepped: nothing moves at 0.49 s, and at 0.5 s the arm jumps to 3.
  const Case cases[] = {
      {"Idle", 0.25f, {0, 1.5f}, 0},  {"Idle", 0.5f, {0, 2}, 0},   {"Idle", 1.25f, {0, 1.5f}, 0},
      {"Swing", 0.5f, {0, 1}, 45},   {"Swing", 3.0f, {0, 1}, 90}, {"Hold", 0.49f, {0, 1}, 0},
      {"Hold", 0.5f, {0, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
    state_.SetAnimation(0, c.animation, std::string(c.animation) == "Idle");
    state_.Update(c.time);
    // The skeleton is shared by the cases and not reset between them, so Swing finding height 1
    // after Idle, and Hold finding rotation 0 after Swing, shows that unkeyed values return to the
    // setup pose.
    state_.Apply(skeleton_);
    EXPECT_NEAR(skeleton_.bones()[1].position.x, c.armPosition.x, 1e-4f);
    EXPECT_NEAR(skeleton_.bones()[1].position.y, c.armPosition.y, 1e-4f);
    EXPECT_NEAR(skeleton_.bones()[1].rotation, c.armRotation, 1e-3f);
  }
}

TEST_F(AnimationStateTest, SkinsSwapAttachmentsAndFallBackToTheDefaultSkin) {
  EXPECT_EQ(skeleton_.AttachmentOf(1)->image(), "Art/Arm.svg");
  skeleton_.SetSkin("T1");
  EXPECT_EQ(skeleton_.skinName(), "T1");
  EXPECT_EQ(skeleton_.AttachmentOf(1)->image(), "Art/ArmGold.svg");
  // T1 changes the arm in slot 1, while slot 0 still shows the shadow.
  EXPECT_EQ(skeleton_.AttachmentOf(0)->image(), "Art/Shadow.svg");
  skeleton_.SetSkin("T0");
  EXPECT_EQ(skeleton_.AttachmentOf(1)->image(), "Art/Arm.svg");
}
