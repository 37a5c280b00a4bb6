/*
 * Wires a popup's controls to the sound layer, the localisation service and the report and privacy
 * services. Awake calls Setup, which puts the stored sound values into the controls before
 * attaching their handlers. From then on a switch turns its sound group on or off, while a slider
 * goes through SetSoundGroupVolume, which may flip the switch as well. The popup keeps no copy of
 * volumes or group states: they are read from SoundPlayerWrapper when needed.
 */
#include "meta_view/settings/SettingsPopupView.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "meta_view/privacy/PrivacyPolicyGDPRView.hpp"
#include "meta_view/startup/IConsentAccess.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/bug_reports/DefaultReport.hpp"

namespace Vantorel::View::Settings {

using Audio::SoundPlayerWrapper;
using ServiceLocator::GameServices;

namespace {
// Fetches a service that a handler cannot do without. The text passed in completes the error
// message: "the logger" gives "The settings popup needs the logger".
template <class T>
std::shared_ptr<T> Require(const char* what) {
  auto service = GameServices::GetService<T>();
  if (!service) throw std::logic_error(std::string("The settings popup needs ") + what);
  return service;
}

// Ties a button to a member function of the view. A button left unset in the popup's content is
// skipped, so a layout may omit it.
void OnClick(Engine::Button* button, SettingsPopupView* view, void (SettingsPopupView::*handler)()) {
  if (button) button->onClick().AddListener(view, handler);
}
}  // namespace

void SettingsPopupView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("bgmText", bgmText);
  fields.Read("bgmToggle", bgmToggle);
  fields.Read("bgmSlider", bgmSlider);
  fields.Read("sfxText", sfxText);
  fields.Read("sfxToggle", sfxToggle);
  fields.Read("sfxSlider", sfxSlider);
  fields.Read("languageButton", languageButton);
  fields.Read("gdprButton", gdprButton);
  fields.Read("termsButton", termsButton);
  fields.Read("privacyButton", privacyButton);
  fields.Read("reportButton", reportButton);
  fields.Read("closePopupButton", closePopupButton);
}

void SettingsPopupView::Setup() {
  SetupAudioToggleButtons();
  SetupAudioVolumeSliders();
  SetupFunctionalityButtons();
  SetupCloseButton();
}

// Looks at the volume alone, not at the switch: a group switched off with its volume at 0.4 still
// answers true.
bool SettingsPopupView::HasBgmVolume() { return SoundPlayerWrapper::BGMSoundVolume() > 0.0f; }
bool SettingsPopupView::HasSfxVolume() { return SoundPlayerWrapper::SfxSoundVolume() > 0.0f; }

void SettingsPopupView::SetupAudioToggleButtons() {
  if (bgmToggle) {
    const bool on = SoundPlayerWrapper::BGMSoundState();
    bgmToggle->SetIsOnWithoutNotify(on);
    // Locked only when the group is off and its volume is 0, since switching it on would then
    // bring no sound. Off with volume 0.4 stays usable, and so does on with volume 0, which can
    // still be switched off.
    bgmToggle->SetInteractable(on || HasBgmVolume());
    bgmToggle->onValueChanged().AddListener(this, &SettingsPopupView::SetBGMToggle);
  }
  if (sfxToggle) {
    const bool on = SoundPlayerWrapper::SfxSoundState();
    sfxToggle->SetIsOnWithoutNotify(on);
    sfxToggle->SetInteractable(on || HasSfxVolume());
    sfxToggle->onValueChanged().AddListener(this, &SettingsPopupView::SetSFXToggle);
  }
  ShowGroupLooks();
}

void SettingsPopupView::ShowGroupLooks() {
  // A switched-off group's slider keeps the volume it will come back with, but does not look lit.
  if (bgmSlider) Inventory::ShowAvailableLook(&bgmSlider->gameObject(), SoundPlayerWrapper::BGMSoundState());
  if (sfxSlider) Inventory::ShowAvailableLook(&sfxSlider->gameObject(), SoundPlayerWrapper::SfxSoundState());
}

void SettingsPopupView::SetupAudioVolumeSliders() {
  // The stored values go in before the handlers, so opening the popup changes nothing.
  const float bgm = SoundPlayerWrapper::BGMSoundVolume();
  const float sfx = SoundPlayerWrapper::SfxSoundVolume();
  if (bgmSlider) bgmSlider->SetValueWithoutNotify(bgm);
  // The label is written by hand because the silent set above does not reach SetBGMVolume, which
  // otherwise updates it.
  ShowVolume(bgmText.Get(), bgm);
  if (sfxSlider) sfxSlider->SetValueWithoutNotify(sfx);
  ShowVolume(sfxText.Get(), sfx);
  if (bgmSlider) bgmSlider->onValueChanged().AddListener(this, &SettingsPopupView::SetBGMVolume);
  if (sfxSlider) sfxSlider->onValueChanged().AddListener(this, &SettingsPopupView::SetSFXVolume);
}

void SettingsPopupView::SetupFunctionalityButtons() {
  // The number of languages is checked once, at setup. Without a localisation service the button's
  // look is left as it was, and a press ends in the exception from ChangeLanguage.
  OnClick(languageButton.Get(), this, &SettingsPopupView::ChangeLanguage);
  // With a single language the cycle has nowhere to go: the button shows it cannot be used
  // rather than taking a press and doing nothing.
  if (auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>())
    Inventory::SetButtonInteractivity(languageButton.Get(), localization->Languages().size() > 1);
  OnClick(reportButton.Get(), this, &SettingsPopupView::OpenReport);
  OnClick(gdprButton.Get(), this, &SettingsPopupView::OpenGdpr);
  OnClick(termsButton.Get(), this, &SettingsPopupView::OpenTermsLink);
  OnClick(privacyButton.Get(), this, &SettingsPopupView::OpenPrivacyLink);
}

void SettingsPopupView::SetupCloseButton() {
  if (!closePopupButton) return;
  // SceneName is virtual, so a derived popup that uses this step closes under its own name.
  wrappers.push_back(Common::UIButtonWrapperCreator::SetupCloseSceneButton(closePopupButton.Get(), SceneName()));
}

void SettingsPopupView::SetBGMToggle(bool value) {
  SoundPlayerWrapper::EnableSoundGroup(SoundPlayerWrapper::BGMSoundGroup, value);
  // Runs after the group has been switched, because the slider's look is taken from the group's
  // current state.
  ShowGroupLooks();
}
void SettingsPopupView::SetSFXToggle(bool value) {
  SoundPlayerWrapper::EnableSoundGroup(SoundPlayerWrapper::SfxSoundGroup, value);
  ShowGroupLooks();
}

void SettingsPopupView::SetBGMVolume(float value) {
  // The group's state is read before the volume changes, so that SetSoundGroupVolume can compare
  // old with new. The lambda leads back to SetBGMToggle, which also refreshes the slider's look.
  SetSoundGroupVolume(value, SoundPlayerWrapper::BGMSoundGroup, SoundPlayerWrapper::BGMSoundState(), bgmToggle.Get(),
                      [this](bool on) { SetBGMToggle(on); }, bgmText.Get());
}

void SettingsPopupView::SetSFXVolume(float value) {
  SetSoundGroupVolume(value, SoundPlayerWrapper::SfxSoundGroup, SoundPlayerWrapper::SfxSoundState(), sfxToggle.Get(),
                      [this](bool on) { SetSFXToggle(on); }, sfxText.Get());
}

// Sets a group's volume and switches the group when it passes between silent and audible. Say the
// group is on and the slider goes to 0: if the mixer volume comes back as 0, the switch is turned
// off and locked and the handler gets false. A later move to 0.3 that comes back above 0 reverses
// all of this. From 0.3 to 0.6 with the group on, only the volume and the label change. A group
// switched off by hand also comes back on at the next move to an audible value.
void SettingsPopupView::SetSoundGroupVolume(float value, const std::string& soundGroupName, bool soundGroupCurrentState,
                                            Engine::Toggle* toggle, const std::function<void(bool)>& toggleHandler,
                                            Engine::Text* label) {
  const float mixerVolume = SoundPlayerWrapper::UpdateSoundGroupVolume(soundGroupName, value);
  // The switch is moved without its own notification and the group switched once here: through
  // the notification as well, switching music on would start the music twice.
  const bool audible = mixerVolume != 0.0f;
  if (audible != soundGroupCurrentState) {
    if (toggle) {
      toggle->SetIsOnWithoutNotify(audible);
      toggle->SetInteractable(audible);
    }
    toggleHandler(audible);
  }
  // The label takes the slider's value, not the volume the mixer returned.
  ShowVolume(label, value);
}

void SettingsPopupView::ShowVolume(Engine::Text* label, float value) {
  // P0 formats a fraction as a percentage without decimals, so 0.35 is shown as 35 percent.
  if (label) label->SetText(Engine::Format("{0:P0}", value));
}

void SettingsPopupView::ChangeLanguage() {
  auto localization = Require<BrannicGames::Localization::ILocalization>("the localisation service");
  // Held in one local list, so that the search, its end marker and the index below all refer to
  // the same sequence.
  const std::vector<std::string> languages = localization->Languages();
  // An empty list has to stop here: the remainder below would divide by zero.
  if (languages.empty()) return;
  const auto current = std::find(languages.begin(), languages.end(), localization->CurrentLanguage());
  // With three languages and the last one current, position is 2 and (2 + 1) % 3 gives 0, the
  // first. A current language missing from the list gives -1, and (-1 + 1) % 3 is 0 as well.
  const long position = current == languages.end() ? -1 : static_cast<long>(current - languages.begin());
  localization->SetCurrentLanguage(languages[static_cast<size_t>(position + 1) % languages.size()]);
}

void SettingsPopupView::OpenReport() {
  // All three services are fetched first, so a missing one throws before any report is built. The
  // sending itself is not awaited.
  auto provider = Require<BrannicGames::Database::IDatabaseProvider>("the database provider");
  auto logger = Require<BrannicGames::ILogger>("the logger");
  auto analytics = Require<BrannicGames::Firebase::FirebaseAnalytics>("the analytics back-end for the player id");
  BrannicGames::BugReports::DefaultReport::BuildAndSendDefaultReport(provider->GetDatabase(false), logger,
                                                                      analytics->GetUserId())
      .Forget();
}

void SettingsPopupView::OpenGdpr() {
  // Over this popup, and back to it once answered: leaving the pause popup for the hub or a new
  // battle would keep the game's time stopped under it.
  GDPR::PrivacyPolicyGDPRView::OpenOverCallingPopup().Forget();
}

// The privacy provider is looked up at the press, so opening the popup does not depend on it.
void SettingsPopupView::OpenTermsLink() { Require<IConsentAccess>("the privacy provider")->ShowTermsOfService(); }
void SettingsPopupView::OpenPrivacyLink() { Require<IConsentAccess>("the privacy provider")->ShowPrivacyPolicy(); }

}  // namespace Vantorel::View::Settings
