#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/AudioSystem.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {

// What the engine runs over a frame loop, with no game in it: every engine module's content types
// registered (RegisterPlatformTypes), the content database over a root folder, the event system
// (pointer rays through the main camera), the scene manager that builds scenes from that content,
// and the render-phase hook that starts the frame's draw list (added here, so a Present hook added
// afterwards draws this frame's list; the list is built only when a driver, a test or a
// screenshot asks for it).
// Destroyed in the reverse order: the scenes first (their objects' OnDestroy may still use
// content, their raycasters leave the event system), then the event system, then the content,
// then the audio (the null back-end until the executable picks another).
class EngineRuntime {
 public:
  EngineRuntime(FrameLoop& loop, const std::filesystem::path& contentRoot);
  ~EngineRuntime();
  EngineRuntime(const EngineRuntime&) = delete;
  EngineRuntime& operator=(const EngineRuntime&) = delete;

  ContentDatabase& Content() { return *content_; }
  SceneManager& Scenes() { return *scenes_; }
  EventSystem& Events() { return *events_; }
  AudioSystem& Audio() { return *audio_; }

 private:
  FrameLoop& loop_;
  HookId drawListHook_ = 0;
  // Outlives the scenes, whose audio sources stop on destruction.
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<ContentDatabase> content_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace Engine
