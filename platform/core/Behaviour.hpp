#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Component.hpp"

namespace Engine {

// Identifies one routine started on a behaviour; the default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// The body of a routine: it receives the token that is cancelled when the routine must end.
// Because of a GCC 12 coroutine bug the body must not itself be a capturing coroutine lambda.
// Pass a plain function, or a non-coroutine lambda that calls a coroutine function with what it
// needs as arguments:
//   StartRoutine([this](CancellationToken token) { return Blink(this, token); });
using RoutineBody = std::function<Task<void>(CancellationToken)>;

// A component with an enabled flag, the lifecycle callbacks and routines. Game components
// derive from it and override what they need:
//  - Awake: once, when the component first sits on an object that is active in the hierarchy;
//  - OnEnable / OnDisable: each time it becomes enabled-and-active or stops being so, and
//    OnDisable once more before destruction when it was enabled;
//  - Start: once, in the update phase of the first frame after it was enabled the first time,
//    before that frame's Update;
//  - FixedUpdate / Update / LateUpdate: every fixed step / frame, after Start, while enabled and
//    active, and not destroyed;
//  - OnDestroy: once, when destroyed, if Awake ran.
// An exception escaping a callback is written to the engine log; the others still run.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a routine now: it runs up to its first suspension before this returns. Its token is
  // cancelled by StopRoutine, StopAllRoutines, the deactivation of the object and the
  // destruction of the component; a routine that ends by cancellation is not an error, any
  // other failure is written to the engine log. On an inactive or destroyed object nothing is
  // started: the error is logged and the handle is empty.
  RoutineHandle StartRoutine(RoutineBody body);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneManager;
  struct RoutineTable;

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;          // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyCalled_ = false;
  int dispatchIndex_ = -1;     // slot in the scene manager's per-frame list
  std::shared_ptr<RoutineTable> routines_;
};

}  // namespace Engine
