#pragma once

#include <optional>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/sdk/consent/ConsentFormSdk.hpp"
#include "services/privacy/cmp/ConsentFormStatus.hpp"

namespace BrannicGames::CMP {

// The consent-management flow: when the app loads it asks the consent-form SDK for the consent
// information and lets it show its form when one is needed. The outcome is kept in memory and
// under "Brannic_CMP_Result" in the device preferences. The SDK may call back on any thread:
// its callbacks are handed to the main thread, where the result is set, stored and announced.
// The flow has finished once the SDK answered and no form was needed or the form was dismissed
// (the result recorded first), or once the SDK stayed silent for ten seconds of real time, which
// counts as an error: the game's first scene waits for the flow and must not wait for ever.
// The build configuration's UseLegacyGDPRFlow switches the whole flow off.
class CMP {
 public:
  using FormError = std::optional<Engine::Sdk::ConsentFormError>;

  static constexpr const char* PPSaveKey = "Brannic_CMP_Result";
  static constexpr int ConsentInfoTimeoutMilliseconds = 10000;

  CMP() = delete;

  // Completes when the SDK answered the update and the form part has finished (a new task at
  // every read).
  static Engine::Task<void> CMPConsentFlowFinished();
  static bool IsConsentFlowFinished();
  static bool HasFormAvailable();
  static bool HasAdsConsent();
  static ConsentFormStatus ConsentFormResult();
  static void SetConsentFormResult(ConsentFormStatus status);
  // Raised on the main thread with the result each time it is stored.
  static Engine::Event<ConsentFormStatus>& OnConsentFormStatusUpdate();

  static void LoadLastStatus();
  static void SaveLastStatus();
  // Runs once when the app has loaded its code, on the main thread with the frame loop running.
  static void InitializeCMPService();
  // Runs once right after the first scene has loaded; nothing awaits it.
  static Engine::Task<void> WaitInitialResponse();
  static void TryToRequestForm();
  static bool IsCMPAvailable();
  static void OnConsentInfoUpdated(const FormError& formError);
  static void ResetStatus();
  static void TryToForceShowForm();
  static void ConsentFormResponse(const FormError& formError);

  static bool UseLegacyGDPRFlow();
  // Tests run the flow on and off whatever the shipped build configuration says; null goes
  // back to the build configuration.
  static void OverrideLegacyFlowForTests(std::optional<bool> useLegacyFlow);
  // A new app run in tests: fresh completion sources, result UNANSWERED, no subscribers.
  static void ResetForTests();
};

}  // namespace BrannicGames::CMP
