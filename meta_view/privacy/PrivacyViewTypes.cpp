/*
 * Connects type names used in authored data to the component classes, and an operation name to a
 * slideshow method, so that both can be found by name when content is loaded and wired.
 */
#include "meta_view/privacy/PrivacyViewTypes.hpp"

#include "meta_view/privacy/FTUESlideshowPopupView.hpp"
#include "meta_view/privacy/PlayerIdText.hpp"
#include "meta_view/privacy/PrivacyPolicyGDPRView.hpp"

namespace Vantorel::View::GDPR {

void RegisterPrivacyViewTypes(Engine::TypeRegistry& registry) {
  registry.Register<PrivacyPolicyGDPRView>("PrivacyPolicyGDPRView");
  registry.Register<Slideshow::FTUESlideshowPopupView>("FTUESlideshowPopupView");
  registry.RegisterOperation("FinishFTUE", &Slideshow::FTUESlideshowPopupView::FinishFTUE);
  registry.Register<Firebase::PlayerIdText>("PlayerIdText");
}

}  // namespace Vantorel::View::GDPR
