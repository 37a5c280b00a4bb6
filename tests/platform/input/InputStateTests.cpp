/*
 * Injects key and pointer events into a headless host, steps frames and reads the result through
 * the static Input calls. Injected events wait until the next frame's input phase, so each check
 * comes after a step, except the one that proves the waiting. Down and up states last for one
 * frame, while held states last until the release.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/input/EventSystem.hpp"
#include "platform/input/Input.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Vantorel::Testing::EngineHost;


TEST(InputKeys, TheBackKeyIsDownInExactlyTheFrameThatDeliveredIt) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
  // What an Update read during each frame.
  std::vector<int> seen;
  const Engine::HookId reader = host.Loop().AddHook(Engine::FramePhase::Update, [&] {
    // Reading twice adds up to 2 for a press. A sum of 1 would mean that the first read had used
    // the press up.
    seen.push_back((Input::GetKeyDown(KeyCode::Escape) ? 1 : 0) + (Input::GetKeyDown(KeyCode::Escape) ? 1 : 0));
  });

  host.StepFrame();
  host.Events().KeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the input phase";
  host.StepFrames(3);
  // Twice down before one frame is one press; again later is another, without a key-up between.
  host.Events().KeyDown(KeyCode::Escape);
  host.Events().KeyDown(KeyCode::Escape);
  host.StepFrames(2);
  host.Events().KeyDown(KeyCode::Escape);
  host.StepFrame();
  // By step: 0 before any key, then 2, 0, 0 for the first press, 2, 0 for the doubled one and 2
  // for the last.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 0, 0, 2, 0, 2})) << "each read of a frame agrees";
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));

  host.Events().KeyUp(KeyCode::Escape);
  host.StepFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  host.StepFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  // The hook writes to a local vector that is destroyed before the host, so it is taken off first.
  host.Loop().RemoveHook(reader);
}

TEST(InputPointers, MouseAndTouchesShowWhatTheFrameDelivered) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
  Engine::EventSystem& events = host.Events();

  // Pointer -1 is the mouse and 0 and up are fingers.
  events.Press(-1, {10, 20});
  events.Press(0, {30, 40});
  host.StepFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), (Engine::Vector2{10, 20}));
  ASSERT_EQ(Input::touchCount(), 1) << "the mouse is no touch";
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Engine::Vector2{30, 40}));

  events.Move(0, {35, 40});
  events.Press(1, {80, 80});
  host.StepFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from x 30 to x 35, hence a delta of 5.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Engine::Vector2{5, 0}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  events.Release(0, {35, 40});
  events.Release(-1, {12, 22});
  host.StepFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Finger 1 is still down but had no event in this frame.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

  host.StepFrame();
  ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is gone the frame after";
  // GetTouch takes an index, not a finger id: with finger 0 gone, finger 1 moves up to index 0,
  // and index 1 is out of range.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}
