/*
 * Drives press, move, release and cancel through the event system and compares the log that
 * recorders on the units write. Events are injected first and delivered by the fixture's Frame,
 * which clears the log, steps the host and returns what arrived; a cancel sent directly is the
 * exception and is logged at once. A gesture belongs to one pointer id and to the object that was
 * pressed, wherever the pointer goes afterwards. Further handlers, added beside a recorder, cancel
 * or throw from inside a press.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/EventSystem.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/input/PointerFixture.hpp"

using Engine::EventSystem;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vector2;
using Vantorel::Testing::PointerFixture;
using Vantorel::Testing::PointerRecorder;
using Log = std::vector<std::string>;

TEST(PointerGesture, PressMoveAndReleaseOnAWorldUnitDeliverDownDragUpAndClick) {
  PointerFixture f;
  PointerRecorder* unit = f.Unit("Unit", {2, 1, 0});
  f.Unit("Other", {-2, 1, 0});
  EventSystem& events = f.host.Events();

  events.PressAtWorld(0, {2.2f, 1.1f, 0});
  EXPECT_TRUE(unit->received.empty()) << "delivered in the input phase, not at injection";
  ASSERT_EQ(f.Frame(), (Log{"down Unit 0"}));
  // This refers into the recorder's vector, which later frames append to and may reallocate, so it
  // is read before the next Frame.
  const PointerEventData& down = unit->received.back();
  EXPECT_EQ(down.position, (Vector2{72, 61}));
  EXPECT_EQ(down.pressPosition, (Vector2{72, 61}));
  EXPECT_EQ(down.pressEventCamera, f.camera->camera());
  EXPECT_EQ(down.pointerPress.Get(), &unit->gameObject()) << "the handler's object, above the hit box";
  EXPECT_FALSE(down.dragging);

  events.MoveAtWorld(0, {2.4f, 1.1f, 0});
  events.MoveAtWorld(0, {-1.8f, 1.1f, 0});  // off the unit, over the other one
  // The second move ends over Other, yet both drags go to the unit that was pressed.
  ASSERT_EQ(f.Frame(), (Log{"drag Unit 0", "drag Unit 0"}));
  const PointerEventData& drag = unit->received.back();
  EXPECT_TRUE(drag.dragging);
  // Measured from the previous move, not from the press: x goes from 74 to 32, so -42.
  EXPECT_EQ(drag.delta, (Vector2{-42, 0}));
  EXPECT_EQ(drag.pressPosition, (Vector2{72, 61}));
  EXPECT_EQ(drag.pressEventCamera, f.camera->camera());

  // Coming back over the unit before the release is what earns the click; having dragged in
  // between does not rule it out.
  events.MoveAtWorld(0, {2.0f, 1.0f, 0});
  events.ReleaseAtWorld(0, {2.0f, 1.0f, 0});
  EXPECT_EQ(f.Frame(), (Log{"drag Unit 0", "up Unit 0", "click Unit 0"}));
  EXPECT_FALSE(events.IsPointerPressed(0));
  EXPECT_EQ(f.Frame(), Log{}) << "nothing is delivered twice";

  // Press and release within one frame is still a click; the mouse is pointer -1.
  events.Press(-1, {70, 60});
  events.Release(-1, {70, 60});
  EXPECT_EQ(f.Frame(), (Log{"down Unit -1", "up Unit -1", "click Unit -1"}));
}

TEST(PointerGesture, AReleaseAwayFromThePressedObjectGivesUpButNoClick) {
  struct Case {
    const char* name;
    Engine::Vector3 releaseAt;
  };
  const Case cases[] = {
      {"over nothing", {0, -4, 0}},
      {"over another unit", {-2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps units and gestures from carrying over.
    PointerFixture f;
    f.Unit("Unit", {2, 1, 0});
    f.Unit("Other", {-2, 1, 0});
    f.host.Events().PressAtWorld(3, {2, 1, 0});
    f.host.Events().ReleaseAtWorld(3, c.releaseAt);
    EXPECT_EQ(f.Frame(), (Log{"down Unit 3", "up Unit 3"}));
  }
}

TEST(PointerGesture, EachFingerHasItsOwnGestureAndACancelledOneEndsThere) {
  PointerFixture f;
  PointerRecorder* first = f.Unit("First", {2, 1, 0});
  f.Unit("Second", {-2, 1, 0});
  EventSystem& events = f.host.Events();

  events.PressAtWorld(0, {2, 1, 0});
  events.PressAtWorld(1, {-2, 1, 0});
  EXPECT_EQ(f.Frame(), (Log{"down First 0", "down Second 1"}));

  // The cancel is delivered without a frame, so the log is cleared by hand here instead of by
  // Frame.
  f.log.clear();
  EXPECT_TRUE(events.SendCancel(1));
  EXPECT_EQ(f.log, (Log{"cancel Second 1"})) << "at once, to the pressed object";
  EXPECT_FALSE(events.SendCancel(1)) << "a gesture is cancelled once";
  EXPECT_FALSE(events.IsPointerPressed(1));
  EXPECT_TRUE(events.IsPointerPressed(0));

  events.MoveAtWorld(1, {-2.5f, 1, 0});
  events.MoveAtWorld(0, {2.5f, 1, 0});
  events.ReleaseAtWorld(1, {-2, 1, 0});
  ASSERT_EQ(f.Frame(), (Log{"drag First 0"})) << "nothing more of the cancelled gesture";
  // First's pointer went from x 70 to 75. The cancelled finger's move was injected just before and
  // does not count towards this.
  EXPECT_EQ(first->received.back().delta, (Vector2{5, 0})) << "the other finger's moves are not its own";

  events.ReleaseAtWorld(0, {2, 1, 0});
  events.PressAtWorld(1, {-2, 1, 0});
  EXPECT_EQ(f.Frame(), (Log{"up First 0", "click First 0", "down Second 1"})) << "a new gesture after the cancel";
}

namespace {

// What a dragged unit does when a second finger touches it while the first still holds it.
class FirstFingerOnly final : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData& data) override {
    // The first press finds no holder and takes the unit. A press with the same id passes too; a
    // different id leads to the cancel and leaves the holder as it was.
    if (holder_ && *holder_ != data.pointerId) {
      // Given an object instead of a pointer id, SendCancel ends the gestures of every pointer
      // that pressed it, including the press being handled now.
      EventSystem::Current()->SendCancel(data.pointerPress.Get());
      return;
    }
    holder_ = data.pointerId;
  }

 private:
  std::optional<int> holder_;
};

}  // namespace

TEST(PointerGesture, AHandlerCanCancelTheGesturesOfItsObjectFromInsideAPress) {
  PointerFixture f;
  PointerRecorder* unit = f.Unit("Unit", {2, 1, 0});
  // Both handlers sit on one object and both get each press. The recorder logs 'down Unit 1'
  // before this one sends the cancels.
  unit->gameObject().AddComponent<FirstFingerOnly>();
  EventSystem& events = f.host.Events();

  events.PressAtWorld(0, {2, 1, 0});
  events.PressAtWorld(1, {2, 1, 0});
  // The second press cancels every gesture on the unit, the first finger's too.
  EXPECT_EQ(f.Frame(), (Log{"down Unit 0", "down Unit 1", "cancel Unit 0", "cancel Unit 1"}));
  // Both fingers are still physically down, but their gestures are over, so the move and the
  // releases reach no one.
  events.MoveAtWorld(0, {2.2f, 1, 0});
  events.ReleaseAtWorld(0, {2, 1, 0});
  events.ReleaseAtWorld(1, {2, 1, 0});
  EXPECT_EQ(f.Frame(), Log{});
}

TEST(PointerGesture, HandlersOnDisabledBehavioursOrInactiveObjectsAreSkippedAndDestroyedTargetsEndQuietly) {
  PointerFixture f;
  PointerRecorder* unit = f.Unit("Unit", {2, 1, 0});
  EventSystem& events = f.host.Events();

  unit->SetEnabled(false);
  events.PressAtWorld(0, {2, 1, 0});
  events.ReleaseAtWorld(0, {2, 1, 0});
  EXPECT_EQ(f.Frame(), Log{});
  // The frame above has already used up that press and release, so enabling the unit again does
  // not replay them.
  unit->SetEnabled(true);

  events.PressAtWorld(0, {2, 1, 0});
  EXPECT_EQ(f.Frame(), (Log{"down Unit 0"}));
  Engine::Object::Destroy(&unit->gameObject());
  // This step separates the destroy from the events that follow, so they are injected for a target
  // that is already gone.
  f.host.StepFrame();
  events.MoveAtWorld(0, {2.5f, 1, 0});
  events.ReleaseAtWorld(0, {2.5f, 1, 0});
  EXPECT_EQ(f.Frame(), Log{});
  // The release still ends the gesture although no object was left to receive it.
  EXPECT_FALSE(events.IsPointerPressed(0));
}

namespace {

class ThrowsOnPress final : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { throw std::runtime_error("the press went wrong"); }
};

}  // namespace

TEST(PointerGesture, AThrowingHandlerIsLoggedAndTheRestOfTheFramesInputStillArrives) {
  // Declared before the fixture, the capture is in place while the host is built and outlives it.
  Engine::ScopedLogCapture capture;
  PointerFixture f;
  PointerRecorder* unit = f.Unit("Unit", {2, 1, 0});
  unit->gameObject().AddComponent<ThrowsOnPress>();
  f.host.Events().PressAtWorld(0, {2, 1, 0});
  f.host.Events().ReleaseAtWorld(0, {2, 1, 0});
  f.host.Events().KeyDown(Engine::KeyCode::Escape);

  // The recorder on the same object still gets its up and click after the other handler threw on
  // the press.
  EXPECT_EQ(f.Frame(), (Log{"down Unit 0", "up Unit 0", "click Unit 0"}));
  // The key was injected after the press that throws, and it still arrives in the same frame.
  EXPECT_TRUE(f.host.Events().State().GetKeyDown(Engine::KeyCode::Escape));
  // One entry, because the throwing class handles presses only and there was a single press.
  ASSERT_EQ(capture->Messages(Engine::LogType::Exception).size(), 1u);
  EXPECT_NE(capture->Messages(Engine::LogType::Exception)[0].find("the press went wrong"), std::string::npos);
}
