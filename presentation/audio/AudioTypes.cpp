/*
 * Enters the audio classes into the type registry under fixed string names, plus two operations
 * that can be called by name.
 */
#include "presentation/audio/AudioTypes.hpp"

#include "presentation/audio/PlayAudioSelectableViews.hpp"
#include "presentation/audio/PlayAudioView.hpp"
#include "presentation/audio/PlayGameplayAudioView.hpp"
#include "presentation/audio/SoundLibrary.hpp"

namespace Vantorel {

void RegisterAudioTypes(Engine::TypeRegistry& registry) {
  registry.Register<BrannicGames::Configs::SoundLibrary>("SoundLibrary");
  registry.Register<View::Audio::Players::PlayAudioView>("PlayAudioView");
  // Both operations are bound to members of PlayAudioView; the button and toggle views inherit
  // those methods and register no operations of their own.
  registry.RegisterOperation("Play", &View::Audio::Players::PlayAudioView::Play);
  registry.RegisterOperation("DelayedPlay", &View::Audio::Players::PlayAudioView::DelayedPlay);
  registry.Register<View::Audio::Players::PlayAudioButtonView>("PlayAudioButtonView");
  registry.Register<View::Audio::Players::PlayAudioToggleView>("PlayAudioToggleView");
  registry.Register<View::Audio::Players::PlayGameplayAudioView>("PlayGameplayAudioView");
}

}  // namespace Vantorel
