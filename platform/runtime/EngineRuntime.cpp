#include "platform/runtime/EngineRuntime.hpp"

#include "platform/input/MainCameraRays.hpp"
#include "platform/render/RenderWorld.hpp"

namespace Engine {

EngineRuntime::EngineRuntime(FrameLoop& loop, const std::filesystem::path& contentRoot)
    : loop_(loop),
      audio_(std::make_unique<AudioSystem>(loop)),
      content_(std::make_unique<ContentDatabase>(contentRoot)),
      events_(std::make_unique<EventSystem>(loop, std::make_shared<MainCameraRays>())),
      scenes_(std::make_unique<SceneManager>(loop)) {
  scenes_->SetSceneSource(content_.get());
  drawListHook_ = loop.AddHook(FramePhase::Render, [] { RenderWorld::Current().NewFrame(); });
}

EngineRuntime::~EngineRuntime() {
  loop_.RemoveHook(drawListHook_);
  scenes_.reset();
  events_.reset();
  content_.reset();
  audio_.reset();
}

}  // namespace Engine
