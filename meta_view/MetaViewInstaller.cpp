/*
 * Creates the meta screens' services and registers them through one shared declaration, which
 * lists the four interfaces registered here and, separately, the privacy provider that the consent
 * step receives from its caller.
 */
#include "meta_view/MetaViewInstaller.hpp"

#include <utility>

#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "meta_view/credits/CreditsViewService.hpp"
#include "meta_view/hub/HubSubScreensControllerService.hpp"
#include "meta_view/startup/IConsentAccess.hpp"
#include "meta_view/startup/PrivacyConsentAccess.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "services/privacy/IPrivacyProvider.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& MetaViewInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call and kept until the program ends, so the address that StartupInstallers
  // takes stays valid.
  static const InstallerDeclaration declaration(
      "meta_view",
      InstallerDeclaration::Types<IConsentAccess, IHubSubScreensController, IHubCurrentPanel,
                                  View::Credits::ICreditsViewService>(),
      InstallerDeclaration::Types<BrannicGames::PrivacyPolicy::IPrivacyProvider>());
  return declaration;
}

void MetaViewInstaller::InstallConsentAccess(std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> privacy) {
  Declaration().Register<IConsentAccess>(std::make_shared<PrivacyConsentAccess>(std::move(privacy)));
}

void MetaViewInstaller::InstallHub() {
  auto hub = std::make_shared<View::HUB::HubSubScreensControllerService>();
  // One object goes under both interfaces; a second instance would give the back key a panel state
  // apart from the screen flow's.
  Declaration().Register<IHubSubScreensController>(hub);
  Declaration().Register<IHubCurrentPanel>(hub);
}

Engine::Task<void> MetaViewInstaller::InstallCreditsViews() {
  std::shared_ptr<View::Credits::ICreditsViewService> creditViews = co_await View::Credits::CreditsViewService::Create();
  // Reached only once creation has finished; if Create throws, no credit view service is
  // registered.
  Declaration().Register<View::Credits::ICreditsViewService>(creditViews);
}

}  // namespace Vantorel
