#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel::View::Settings {

// The settings popup: music and sound-effect switches and volumes, the language, the bug
// report, the consent popup and the two legal pages. Built when it is created; every change
// takes effect at once and is stored by the sound layer or the localisation service.
//   {"$type": "SettingsPopupView", "bgmText": {"$id": 3}, "bgmToggle": {"$id": 4}, ...}
class SettingsPopupView : public Engine::Behaviour {
 public:
  virtual std::string SceneName() const { return "SettingsPopup"; }
  virtual void Setup();

  // A slider moved to 0 switches its group off and greys out its switch; moved up again it
  // switches the group back on.
  void SetBGMVolume(float value);
  void SetSFXVolume(float value);
  void SetBGMToggle(bool value);
  void SetSFXToggle(bool value);
  // The next language of the list, wrapping round; a current language not in it selects the first.
  void ChangeLanguage();
  void OpenReport();
  void OpenGdpr();
  void OpenPrivacyLink();
  void OpenTermsLink();

  // Whether the group's stored volume is above 0.
  static bool HasBgmVolume();
  static bool HasSfxVolume();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override { Setup(); }

  void SetupAudioToggleButtons();
  void SetupAudioVolumeSliders();
  void SetupFunctionalityButtons();
  void SetupCloseButton();

  // Keeps the screen-flow buttons' guards for as long as the popup lives.
  std::vector<std::shared_ptr<Common::UIButtonWrapper>> wrappers;

 private:
  void SetSoundGroupVolume(float value, const std::string& soundGroupName, bool soundGroupCurrentState,
                           Engine::Toggle* toggle, const std::function<void(bool)>& toggleHandler, Engine::Text* label);
  static void ShowVolume(Engine::Text* label, float value);
  void ShowGroupLooks();

  Engine::Ref<Engine::Text> bgmText;
  Engine::Ref<Engine::Toggle> bgmToggle;
  Engine::Ref<Engine::Slider> bgmSlider;
  Engine::Ref<Engine::Text> sfxText;
  Engine::Ref<Engine::Toggle> sfxToggle;
  Engine::Ref<Engine::Slider> sfxSlider;
  Engine::Ref<Engine::Button> languageButton;
  Engine::Ref<Engine::Button> gdprButton;
  Engine::Ref<Engine::Button> termsButton;
  Engine::Ref<Engine::Button> privacyButton;
  Engine::Ref<Engine::Button> reportButton;
  Engine::Ref<Engine::Button> closePopupButton;
};

}  // namespace Vantorel::View::Settings
