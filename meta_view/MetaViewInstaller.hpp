#pragma once

#include <memory>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "meta_view/MetaViewTypes.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::PrivacyPolicy {
class IPrivacyProvider;
}

namespace Vantorel {

// The meta screens' part of start-up: the screens' access to the player's consent, the hub's
// panels and the credit views.
class MetaViewInstaller {
 public:
  MetaViewInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) { RegisterMetaViewTypes(registry); }

  static void InstallConsentAccess(std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> privacy);
  // The hub's panels, for the screen flow's hub screens and for the back key.
  static void InstallHub();
  static Engine::Task<void> InstallCreditsViews();
};

}  // namespace Vantorel
