#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/tween/AnimationClip.hpp"
#include "platform/tween/Timeline.hpp"

namespace Engine {

class FieldReader;

// Plays an AnimationClip on its object: the position and scale tracks move the object's
// transform, the float tracks go to the float handler by name. At the clip's end it raises
// onFinished, once per play. Disabling the component stops the clip where it stands.
//
//   {"$type": "AnimationClipPlayer", "clip": {"$ref": "UI/PopIn"}, "playOnEnable": true,
//    "unscaledTime": true, "onFinished": [{"target": 4, "operation": "Show"}]}
//
// Operations for wired events: "Play", "Stop".
class AnimationClipPlayer final : public Behaviour {
 public:
  using FloatHandler = std::function<void(const std::string& name, float value)>;

  AnimationClipPlayer();
  ~AnimationClipPlayer() override;

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  // Stops a clip that is playing.
  void SetClip(std::shared_ptr<AnimationClip> clip);
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
  // Unscaled time keeps menus moving while the game is paused (time scale 0).
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  WiredEvent<>& onFinished() { return onFinished_; }
  void SetFloatHandler(FloatHandler handler) { floatHandler_ = std::move(handler); }

  // Plays the clip from its start (again, when it is already playing). Without a clip, or on a
  // disabled component or inactive object, nothing plays and a warning says why.
  void Play();
  void Stop();
  bool isPlaying() const;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void Apply(const AnimationClipTrack& track, float progress);

  std::shared_ptr<AnimationClip> clip_;
  bool playOnEnable_ = true;
  bool unscaledTime_ = false;
  WiredEvent<> onFinished_;
  FloatHandler floatHandler_;
  // The clip's tracks bound to this component, which owns it; timelineClip_ is the clip it
  // was built from.
  std::unique_ptr<Timeline> timeline_;
  std::shared_ptr<AnimationClip> timelineClip_;
};

}  // namespace Engine
