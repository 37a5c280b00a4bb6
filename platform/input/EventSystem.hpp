#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/IPointerRaycaster.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {

class GameObject;

// One frame loop's pointer and key input. Events come in through the injection calls (tests,
// scripted input, the window back-end), wait in order, and are delivered in the loop's input
// phase: keys and pointers into the frame's InputState (read through Input), pointer gestures
// to the handlers of the objects the raycasters find.
//
// A gesture per pointer id: the press goes to the nearest IPointerDownHandler up the parents of
// the top hit and records the pressing camera; moves while pressed go to the nearest
// IDragHandler of the pressed hit (dragging set, delta since the previous event); the release
// sends OnPointerUp to it, then OnPointerClick when the release is over the object whose click
// handler the press found. SendCancel ends a gesture at once with OnCancel: nothing more of it
// is delivered. A handler or raycaster that throws is written to the engine log and the rest of
// the frame's input is still delivered. Main thread only; the newest live system of the thread
// is Current().
class EventSystem {
 public:
  explicit EventSystem(FrameLoop& loop, std::shared_ptr<const IPointerCamera> pointerCamera = nullptr);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* Current();

  // How world points are injected, and the camera of world raycasters that have none of their
  // own. Null: world raycasters find nothing and world-point injection throws std::logic_error.
  const IPointerCamera* pointerCamera() const { return pointerCamera_.get(); }
  void SetPointerCamera(std::shared_ptr<const IPointerCamera> pointerCamera);

  // A raycaster asked for every pointer event, until removed. Adding twice is harmless.
  void AddRaycaster(const IPointerRaycaster* raycaster);
  void RemoveRaycaster(const IPointerRaycaster* raycaster);
  // What is under the pointer, best first: overlay hits by sortingOrder then depth, highest
  // first; then world hits by distance, nearest first; ties in raycaster order. Hits on
  // destroyed or inactive objects are left out.
  std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;

  // Injection; delivered in the next input phase, in the order given. A point that is not
  // finite throws std::invalid_argument.
  void Press(int pointerId, Vector2 screenPoint);
  void Move(int pointerId, Vector2 screenPoint);
  void Release(int pointerId, Vector2 screenPoint);
  // The same at world points, through the pointer camera now.
  void PressAtWorld(int pointerId, Vector3 worldPoint);
  void MoveAtWorld(int pointerId, Vector3 worldPoint);
  void ReleaseAtWorld(int pointerId, Vector3 worldPoint);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  // OnCancel to the object that received the pointer's press, and the gesture ends: its later
  // moves and its release are dropped. False when the pointer has no gesture (or it already
  // ended).
  bool SendCancel(int pointerId);
  // The same for every gesture whose press went to this object (or one below it that passed
  // the press up); how many were cancelled.
  int SendCancel(const GameObject* pressed);

  // The object the UI's controls currently act on; null when none or when it was destroyed.
  // Popups remember it while they are open and hand it back when they close.
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  bool IsPointerPressed(int pointerId) const;
  const InputState& State() const { return state_; }

  // The input phase: what was injected since the previous one.
  void Deliver();

 private:
  enum class Kind { Press, Move, Release, KeyDown, KeyUp };
  struct Pending {
    Kind kind;
    int pointerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
  };
  struct Gesture {
    PointerEventData data;
    Ref<GameObject> pressedHit;  // the top hit at the press, where up/drag/cancel handlers are looked for
    Ref<GameObject> clickTarget;  // the object whose click handler the press found
    bool cancelled = false;
  };

  void Queue(Kind kind, int pointerId, Vector2 screenPoint);
  Vector2 ToScreen(Vector3 worldPoint) const;
  void DeliverPress(int pointerId, Vector2 position);
  void DeliverMove(int pointerId, Vector2 position);
  void DeliverRelease(int pointerId, Vector2 position);
  void Cancel(Gesture& gesture);
  // The best hit under the pointer, also recorded as the object the pointer is over.
  std::optional<RaycastResult> TopHit(PointerEventData& data) const;

  FrameLoop& loop_;
  HookId hook_ = 0;
  EventSystem* previous_ = nullptr;
  std::shared_ptr<const IPointerCamera> pointerCamera_;
  std::vector<const IPointerRaycaster*> raycasters_;
  std::vector<Pending> pending_;
  // Node-based: a handler may start or cancel gestures while one of them is being delivered.
  std::map<int, Gesture> gestures_;
  InputState state_;
  Ref<GameObject> selected_;
};

}  // namespace Engine
