#include "meta_view/privacy/TermsOfServiceAndPrivacyPolicy.hpp"

#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"

namespace Vantorel::View::GDPR {
namespace {

using BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR;

std::shared_ptr<IPrivacyPolicyGDPR> ConsentService() {
  auto service = ServiceLocator::GameServices::GetService<IPrivacyPolicyGDPR>();
  if (!service) Engine::Log::Error("The legal links need the consent service, which is not registered");
  return service;
}

}  // namespace

void TermsOfServiceAndPrivacyPolicy::ShowTermsOfService() {
  if (auto service = ConsentService()) Engine::Application::OpenURL(service->TermsOfServiceLink());
}

void TermsOfServiceAndPrivacyPolicy::ShowPrivacyPolicy() {
  if (auto service = ConsentService()) Engine::Application::OpenURL(service->PrivacyPolicyLink());
}

}  // namespace Vantorel::View::GDPR
