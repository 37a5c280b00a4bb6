/*
 * Fills a type registry by passing it to each platform module's registration function in turn, so
 * that one call covers content, animation, audio, input, localization, render, SDK, tween and UI
 * types. A further module needs its own line here.
 */
#include "platform/runtime/PlatformTypes.hpp"

#include "platform/animation/AnimationTypes.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/content/ContentTypes.hpp"
#include "platform/input/InputTypes.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/sdk/SdkTypes.hpp"
#include "platform/tween/TweenTypes.hpp"
#include "platform/ui/UiTypes.hpp"

namespace Engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
  RegisterContentTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterAudioTypes(registry);
  RegisterInputTypes(registry);
  RegisterLocalizationTypes(registry);
  RegisterRenderTypes(registry);
  RegisterSdkTypes(registry);
  RegisterTweenTypes(registry);
  RegisterUiTypes(registry);
}

}  // namespace Engine
