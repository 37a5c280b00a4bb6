#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"

namespace Vantorel::View::GDPR {

// The consent popup ("PrivacyPolicyGDPR"): the GDPR question with its texts and the two legal
// links. Either answer closes the popup and records the answer. Opened at start-up or from the
// hub, the answer then leads to the hub once the first-time flow is complete, else to the first
// battle. Opened over another popup with OpenOverCallingPopup (the pause popup in a battle), the
// answer only closes the consent popup and the player is back on the calling popup: leaving a
// paused battle for another screen would keep the game's time stopped there.
//   {"$type": "PrivacyPolicyGDPRView", "GDPRButtonAccept": {"$id": 1}, ..., "popupTitleLabel": {"$id": 5}}
class PrivacyPolicyGDPRView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "PrivacyPolicyGDPR";

  // Opens the consent popup over the popup on top, to which the answer returns. The next popup
  // created takes the request; one opened otherwise leads on to the hub or the battle.
  static Engine::Task<void> OpenOverCallingPopup();

  Engine::Ref<Engine::Button> GDPRButtonAccept;
  Engine::Ref<Engine::Button> GDPRButtonDeny;
  Engine::Ref<Engine::Button> PrivacyPolicyButton;
  Engine::Ref<Engine::Button> TermsOfServiceButton;
  Engine::Ref<Engine::Text> popupTitleLabel;
  Engine::Ref<Engine::Text> popupStatementLabel;
  Engine::Ref<Engine::Text> popupQuestionLabel;
  Engine::Ref<Engine::Text> acceptButtonLabel;
  Engine::Ref<Engine::Text> refuseButtonLabel;
  Engine::Ref<Engine::Text> privacyPolicyLabel;
  Engine::Ref<Engine::Text> termsOfServiceLabel;
  bool isPopup = true;

  void Deserialize(const Engine::FieldReader& fields) override;

  // Whether this popup's answer goes back to the popup that opened it.
  bool ReturnsToCallingPopup() const { return returnToCallingPopup; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetListeners();
  void SetPopupLabels();
  void SetupConsentOptionButton(Engine::Button* button, bool userAgreed);
  void ShowTermsOfService();
  void ShowPrivacyPolicy();

  std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR> gdprService;
  std::vector<std::shared_ptr<Common::UIButtonWrapper>> consentButtons;
  bool returnToCallingPopup = false;
};

}  // namespace Vantorel::View::GDPR
