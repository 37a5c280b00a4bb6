/*
 * Creates the engine's systems over the caller's frame loop and ties them together: scenes are
 * built from the content database, and the Render phase starts a new frame in the current render
 * world.
 */
#include "platform/runtime/EngineRuntime.hpp"

#include "platform/input/MainCameraRays.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/runtime/PlatformTypes.hpp"

namespace Engine {
namespace {
// Every engine module's types are known before the content database reads its first file.
std::unique_ptr<ContentDatabase> MakeContent(const std::filesystem::path& contentRoot) {
  RegisterPlatformTypes(TypeRegistry::Instance());
  return std::make_unique<ContentDatabase>(contentRoot);
}
}  // namespace

// Members are built in the order the class declares them, so moving a declaration changes the
// start-up order.
EngineRuntime::EngineRuntime(FrameLoop& loop, const std::filesystem::path& contentRoot)
    : loop_(loop),
      audio_(std::make_unique<AudioSystem>(loop)),
      content_(MakeContent(contentRoot)),
      events_(std::make_unique<EventSystem>(loop, std::make_shared<MainCameraRays>())),
      scenes_(std::make_unique<SceneManager>(loop)) {
  scenes_->SetSceneSource(content_.get());
  drawListHook_ = loop.AddHook(FramePhase::Render, [] { RenderWorld::Current().NewFrame(); });
}

EngineRuntime::~EngineRuntime() {
  // The loop is only referenced and must outlive this object, so the hook would otherwise stay in
  // it.
  loop_.RemoveHook(drawListHook_);
  scenes_.reset();
  events_.reset();
  content_.reset();
  audio_.reset();
}

}  // namespace Engine
