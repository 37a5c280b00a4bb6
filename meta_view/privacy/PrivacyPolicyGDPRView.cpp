/*
 * Fills the consent popup with the service's localized texts and wires its four buttons. Two of
 * them open the terms and the privacy policy; the other two record the answer and either just
 * close this popup or close it and open the next screen. A flag that OpenOverCallingPopup raises
 * before the popup loads decides which. Awake has to take that flag and fetch the service first,
 * because SetListeners and SetPopupLabels use them.
 */
#include "meta_view/privacy/PrivacyPolicyGDPRView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/privacy/TermsOfServiceAndPrivacyPolicy.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::GDPR {
namespace {

using BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR;
using Common::UIButtonWrapperCreator;
using ScreenFlowExtensions::SceneLoaderScreenFlow;

// Set by OpenOverCallingPopup, taken by the next consent popup that is created.
bool& OpenedOverCallingPopup() {
  // Kept outside the view because the request is made before the view exists.
  static bool requested = false;
  return requested;
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  // A label the scene leaves out is skipped, so each text is optional.
  if (Engine::Text* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace

Engine::Task<void> PrivacyPolicyGDPRView::OpenOverCallingPopup() {
  // Raised before the load begins, so it is in place however early the new view's Awake runs.
  OpenedOverCallingPopup() = true;
  return SceneLoaderScreenFlow::OpenScreen(ScreenName, true);
}

void PrivacyPolicyGDPRView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("GDPRButtonAccept", GDPRButtonAccept);
  fields.Read("GDPRButtonDeny", GDPRButtonDeny);
  fields.Read("PrivacyPolicyButton", PrivacyPolicyButton);
  fields.Read("TermsOfServiceButton", TermsOfServiceButton);
  fields.Read("popupTitleLabel", popupTitleLabel);
  fields.Read("popupStatementLabel", popupStatementLabel);
  fields.Read("popupQuestionLabel", popupQuestionLabel);
  fields.Read("acceptButtonLabel", acceptButtonLabel);
  fields.Read("refuseButtonLabel", refuseButtonLabel);
  fields.Read("privacyPolicyLabel", privacyPolicyLabel);
  fields.Read("termsOfServiceLabel", termsOfServiceLabel);
  fields.Read("isPopup", isPopup);
}

void PrivacyPolicyGDPRView::Awake() {
  // Reads and clears the flag in one step, so a request serves one popup; the next one opened
  // without OpenOverCallingPopup gets false.
  returnToCallingPopup = std::exchange(OpenedOverCallingPopup(), false);
  gdprService = ServiceLocator::GameServices::GetService<IPrivacyPolicyGDPR>();
  // Stops before any button is wired, since both the texts and the recorded answer need the
  // service.
  if (!gdprService) throw std::logic_error("The consent popup needs the consent service");
  SetListeners();
  SetPopupLabels();
}

void PrivacyPolicyGDPRView::SetListeners() {
  if (Engine::Button* terms = TermsOfServiceButton.Get())
    terms->onClick().AddListener(this, &PrivacyPolicyGDPRView::ShowTermsOfService);
  if (Engine::Button* privacy = PrivacyPolicyButton.Get())
    privacy->onClick().AddListener(this, &PrivacyPolicyGDPRView::ShowPrivacyPolicy);
  // Unlike the two link buttons above, these are required: a missing one throws.
  SetupConsentOptionButton(GDPRButtonAccept.Get(), true);
  SetupConsentOptionButton(GDPRButtonDeny.Get(), false);
}

void PrivacyPolicyGDPRView::SetPopupLabels() {
  SetText(popupTitleLabel, gdprService->LocalizedPopupTitle());
  SetText(popupStatementLabel, gdprService->LocalizedPopupStatement());
  SetText(popupQuestionLabel, gdprService->LocalizedPopupQuestion());
  SetText(acceptButtonLabel, gdprService->LocalizedAgreeButtonLabel());
  SetText(refuseButtonLabel, gdprService->LocalizedRefuseButtonLabel());
  SetText(privacyPolicyLabel, gdprService->LocalizedPrivacyPolicyLabel());
  SetText(termsOfServiceLabel, gdprService->LocalizedTermsOfServiceLabel());
}

void PrivacyPolicyGDPRView::SetupConsentOptionButton(Engine::Button* button, bool userAgreed) {
  if (button == nullptr) throw std::logic_error("The consent popup needs its agree and refuse buttons");
  // The answer is recorded without waiting, so the next screen opens at once; a failure reaches
  // the log as an unhandled task error.
  auto service = gdprService;
  // Captures copies of the service handle and the answer instead of the view, so the callback does
  // not depend on the view's members.
  auto recordAnswer = [service, userAgreed] { service->SetConsent(userAgreed).Forget(); };
  // Over a calling popup, the button is set up to close this screen by its name and is given no
  // screen to open.
  if (returnToCallingPopup) {
    consentButtons.push_back(UIButtonWrapperCreator::SetupCloseSceneButton(button, ScreenName, recordAnswer));
    return;
  }
  // Chosen when the button is wired, not when it is pressed: a player who has completed the
  // first-time flow goes to the hub, a new one to gameplay.
  const std::string target = FTUEHelper::IsFTUECompleted() ? "HubScreen" : "GameplayScreen";
  consentButtons.push_back(UIButtonWrapperCreator::SetupClosePopupAndOpenScreenButton(button, target, recordAnswer));
}

void PrivacyPolicyGDPRView::ShowTermsOfService() { TermsOfServiceAndPrivacyPolicy::ShowTermsOfService(); }
void PrivacyPolicyGDPRView::ShowPrivacyPolicy() { TermsOfServiceAndPrivacyPolicy::ShowPrivacyPolicy(); }

void PrivacyPolicyGDPRView::OnDestroy() {
  // This clears the button's whole listener list, not only the entry added in SetListeners, so a
  // listener added by other code goes too.
  if (Engine::Button* terms = TermsOfServiceButton.Get()) terms->onClick().RemoveAllListeners();
  if (Engine::Button* privacy = PrivacyPolicyButton.Get()) privacy->onClick().RemoveAllListeners();
}

}  // namespace Vantorel::View::GDPR
